// Vostrelle: a small orbit simulator. The program starts the application, makes its one window
// and runs the event loop until the window is closed.

#include "shell/unit2.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
    toolkit::TApplication application(argc, argv);
    toolkit::Application->Initialize();
    toolkit::Application->SetTitle("Vostrelle");
    toolkit::Application->CreateForm(Unit2::Form1);
    return toolkit::Application->Run();
}
