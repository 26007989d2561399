#include <QtTest>

#include "tests/program.h"

class Test_orbit_step : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_orbit_step)
#include "tst_orbit_step.moc"
