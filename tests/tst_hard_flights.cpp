#include <QtTest>

#include "tests/program.h"

class Test_hard_flights : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_hard_flights)
#include "tst_hard_flights.moc"
