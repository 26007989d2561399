// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Style animations that never end, for the toolkit's own widgets.

#include <QEvent>
#include <QWidget>

namespace toolkit {

// Whether `event` is a frame of a style animation that runs for as long as the widget is shown
// although nothing changes: the native Windows style's pulse of the default button and glow of a
// partly filled progress bar, each a repaint every few frames. A widget declines such a frame
// (the event ignored, not passed on): the animation then ends, and the widget keeps the look of
// its first frame, the still look of its state (the default button's frame, a bar without the
// glow). Animations of a change of state (a button pressed or hovered) are passed on: they end by
// themselves.
bool IsEndlessStyleFrame(const QWidget& widget, const QEvent& event);

}  // namespace toolkit
