#pragma once
// A control that shows a picture. Without a stored picture, the picture is made at the control's
// size, white, the first time its canvas is used; it lasts from then on.

#include <memory>

#include "toolkit/canvas.h"
#include "toolkit/control.h"

namespace toolkit {

class TImage : public TGraphicControl {
public:
    TImage(TWinControl* parent, std::string name);
    ~TImage() override;

    TCanvas* Canvas();
    bool HasPicture() const;

    // With AutoSize on, the control takes the size of its picture.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Kept for the layout's sake: the canvas is always shown as it is drawn.
    void SetIncrementalDisplay(bool on) { incrementalDisplay_ = on; }

protected:
    void Sync() override;

private:
    class View;
    struct Picture;
    void Painted(const class QRect& area);

    std::unique_ptr<Picture> picture_;
    bool autoSize_ = false;
    bool incrementalDisplay_ = false;
};

}  // namespace toolkit
