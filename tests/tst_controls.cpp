#include <QtTest>

#include "tests/program.h"

class Test_controls : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_controls)
#include "tst_controls.moc"
