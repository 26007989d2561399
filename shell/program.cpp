#include "shell/program.h"

#include "programfacts.h"
#include "shell/unit2.h"

namespace Unit2 {

void BuildProgram(toolkit::TApplication& application) {
    application.SetIdentity({facts::kName, facts::kVersion, facts::kDesktopId, facts::kIcon});
    // The layout names the faces of its design; where the machine lacks them, metric-compatible
    // faces of the same pixel heights stand in.
    application.SubstituteFace("MS Sans Serif",
                               {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    application.SubstituteFace("Times New Roman", {"Liberation Serif", "Times", "DejaVu Serif"});
    application.Initialize();
    application.SetTitle("Vostrelle");
    application.CreateForm(Form1);
}

}  // namespace Unit2
