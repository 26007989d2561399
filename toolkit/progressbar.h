// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gauge: a continuous horizontal bar showing a position within a range.

#include "toolkit/control.h"

namespace toolkit {

class TProgressBar : public TWinControl {
public:
    TProgressBar(TWinControl* parent, std::string name);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);

    int Position() const { return position_; }
    // Positions outside the range are brought to its nearer end.
    void SetPosition(int position);

    TAccessibleState AccessibleState() const override;
    std::optional<TAccessibleValue> AccessibleValue() const override {
        return TAccessibleValue{min_, max_, position_};
    }

protected:
    TAccessibleKind OwnAccessibleKind() const override { return TAccessibleKind::Gauge; }

private:
    void Apply();
    int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace toolkit
