#pragma once
// A filled circle: its diameter is the smaller side of its box, it is centred in the box and has
// a 1-pixel black outline. Outside the circle, whatever lies beneath shows through.

#include "toolkit/control.h"

namespace toolkit {

class TShape : public TGraphicControl {
public:
    TShape(TWinControl* parent, std::string name);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);

private:
    friend class TestAccess;
    class View;
    // Whether the pixel (x, y) of the box belongs to the circle, and whether to its outline.
    bool Covers(int x, int y) const;
    bool OnOutline(int x, int y) const;

    TColor brushColor_ = clWhite;
};

}  // namespace toolkit
