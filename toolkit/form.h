// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window. Its controls are placed at fixed positions in a client area that scrolls
// when the window is smaller than its layout; nothing moves or shrinks when it is resized.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/announcer.h"
#include "toolkit/control.h"
#include "toolkit/keyboard.h"

class QScrollArea;

namespace toolkit {

class Placement;

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The form's font is the one every control without a font of its own uses.
    void SetFormFont(const TFont& font);

    // The window's creation handler, run once the whole layout exists, before it is shown.
    TNotifyEvent OnCreate;

    // Creates the platform window at once, as a form made by the application has its window
    // handle from the start.
    void CreateHandle();

    // Shows the window with its outer size (Width × Height, frame included) centred on the screen's
    // available area; where the frame leaves the client area too little room for the layout, the
    // client area keeps the layout's size and the outer size grows by the difference. How the
    // window is placed for its frame and fitted to it, once, is toolkit/placement.h's; after that
    // its place and size are the user's.
    void ShowCentred();

    // Creates a component that is not a control (a clock, say), owned by the form.
    template <class C>
    C* AddComponent() {
        auto component = std::make_unique<C>();
        C* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }

    QWidget* ClientWidget() const override;

    // The keys of the layout: default button, tab stops, cursor keys.
    Keyboard& KeyboardHandling() { return *keyboard_; }

    // Says `text` to screen readers, which speak it wherever the focus is; each `kind` of message
    // at most once a second (toolkit/announcer.h).
    void Announce(const TAnnouncementKind& kind, const std::string& text);

protected:
    void Sync() override;
    void ApplyColours() override;
    TForm* AsForm() override { return this; }
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::Window; }
    std::string AccessibleCaption() const override { return caption_; }

private:
    class Window;
    class ExposeWatch;
    void WatchExposure();

    std::vector<std::unique_ptr<TObject>> components_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<ExposeWatch> exposeWatch_;
    QScrollArea* scroll_;
    QWidget* client_;
    std::string caption_;
    TColor color_ = clBtnFace;
    std::unique_ptr<Placement> placement_;
};

}  // namespace toolkit
