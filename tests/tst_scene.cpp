#include <QtTest>

#include "tests/program.h"

class Test_scene : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_scene)
#include "tst_scene.moc"
