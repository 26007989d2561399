#include <QtTest>

#include "tests/program.h"

class Test_random_input : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_random_input)
#include "tst_random_input.moc"
