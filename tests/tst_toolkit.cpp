#include <QtTest>

#include "tests/program.h"

class Test_toolkit : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_toolkit)
#include "tst_toolkit.moc"
