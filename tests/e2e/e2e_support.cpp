// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e_support.h"

#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "orbit/step.h"

namespace e2e {

// Compares one part of the picture with the screen and returns an empty string on a match, else
// the first differing pixel. `part` is in the picture's coordinates and `at` is where its top left
// corner lies in the shot: with `at` (100,50) and a part starting at (10,0), picture pixel (12,3)
// is held against shot pixel (102,53). The mask leaves the alpha byte out of the comparison.
QString CheckPicture(const QImage& shot, const QPoint& at, const QImage& picture,
                     const QRect& part) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QPoint p = at + QPoint(x, y) - part.topLeft();
            if ((shot.pixel(p) & RGB_MASK) != (picture.pixel(x, y) & RGB_MASK)) {
                return QString("picture pixel (%1,%2) at (%3,%4) shows %5, not %6")
                    .arg(x)
                    .arg(y)
                    .arg(p.x())
                    .arg(p.y())
                    .arg(Rgb(shot.pixel(p)), Rgb(picture.pixel(x, y)));
            }
        }
    }
    return {};
}

QString Rgb(QRgb c) {
    return QString("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A picture that cannot be loaded comes back as a null image, whose size is 0x0, so the size
// checks in Session::Prepare also catch a missing resource. A loaded one is converted to the
// format of the screen shots.
QImage Picture(const char* name) {
    QImage image(QString(kResources) + QString("/%1.bmp").arg(name));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Builds the expected canvas without markers or trails. The rectangle covers x 0 to 631 and y 0 to
// 535, its outermost pixels in the pen colour; what lies beyond it keeps the white of the fill.
QImage Field(QRgb pen, const QImage& earth) {
    QImage canvas(kCanvasSize, QImage::Format_RGB32);
    canvas.fill(kWhite);
    for (int y = 0; y < 536; ++y) {
        for (int x = 0; x < 632; ++x) {
            const bool edge = x == 0 || x == 631 || y == 0 || y == 535;
            canvas.setPixel(x, y, edge ? pen : kNavy);
        }
    }
    // The Earth is copied after the field, over the navy, and every pixel of its picture counts,
    // with no colour left out.
    for (int y = 0; y < earth.height(); ++y) {
        for (int x = 0; x < earth.width(); ++x) {
            canvas.setPixel(kEarthAt.x() + x, kEarthAt.y() + y, earth.pixel(x, y));
        }
    }
    return canvas;
}

// Computes a flight with the same step function the program's orbit code offers, so the expected
// trail need not be stored. The satellite starts 20 above or below the Earth's centre on the y
// axis, with the given velocity, and each step yields one canvas pixel.
Flight FlightFrom(int vx, int vy) {
    Flight f;
    orbit::Extended x = 0, y = -20, fvx = vx, fvy = vy, ax = 0, ay = 0;
    float distance = 20;
    // The satellite works on the local variables: Advance moves x and y through it, and the loop
    // reads them back after each step.
    const orbit::Satellite<orbit::Extended> satellite{x, y, fvx, fvy, ax, ay, distance};
    // The cap ends a flight that never crashes; it then holds 100000 pixels, and its last one is
    // not a crash point.
    for (int tick = 1; tick <= 100000; ++tick) {
        const bool crashed = orbit::Advance(satellite, 100000, 0.005);
        // The pixel is stored before the crash is acted on, so the last entry of a crashed flight
        // is the place of the crash, which waitForCrash relies on.
        f.pixels.emplace_back(orbit::CanvasCoordinate(kEarthCentre.x(), x),
                              orbit::CanvasCoordinate(kEarthCentre.y(), y));
        if (crashed) {
            break;
        }
    }
    f.x = static_cast<double>(x);
    f.y = static_cast<double>(y);
    return f;
}

// Each thrust changes one velocity component by 1, from a launch velocity of (40,-80). Two ups and
// one left give (39,-82). The thrusts count as given before the first step, so their order does
// not matter.
Flight SteeredFlight(int rights, int lefts, int ups, int downs) {
    return FlightFrom(40 + rights - lefts, -80 - ups + downs);
}

// The expected canvas after satellite k has flown, without any markers. The launch pixel is
// coloured last, because the flight passes through it and would otherwise leave its own colour
// there; it takes satellite 3's colour, or satellite 2's when 3 is the one that flew.
QImage FlownView(QRgb pen, const QImage& earth, const Flight& flight, int k) {
    QImage view = Field(pen, earth);
    for (const QPoint& p : flight.pixels) {
        view.setPixel(p, kSatellite[k]);
    }
    view.setPixel(kLaunchPixel, kSatellite[k == 3 ? 2 : 3]);
    return view;
}

// Compares the whole canvas and returns an empty string when it matches. `expected` is in canvas
// coordinates, while `masked` is in the shot's, so a rectangle such as a marker's can be passed as
// it is used elsewhere. Pixels inside a masked rectangle are not compared.
QString CompareCanvas(const QImage& shot, const QImage& expected, const QList<QRect>& masked) {
    int wrong = 0;
    QString first;
    for (int y = 0; y < kCanvasSize.height(); ++y) {
        for (int x = 0; x < kCanvasSize.width(); ++x) {
            const QPoint at = kCanvasAt + QPoint(x, y);
            if (std::any_of(masked.begin(), masked.end(),
                            [&](const QRect& r) { return r.contains(at); })) {
                continue;
            }
            const QRgb seen = shot.pixel(at) & RGB_MASK, want = expected.pixel(x, y) & RGB_MASK;
            // The counter goes up for each wrong pixel, but only the first five are described, so
            // a wholly wrong canvas still gives a short message.
            if (seen != want && ++wrong <= 5) {
                first += QString(" canvas (%1,%2) shows %3, not %4;")
                             .arg(x)
                             .arg(y)
                             .arg(Rgb(seen), Rgb(want));
            }
        }
    }
    return wrong ? QString("%1 canvas pixels wrong:%2").arg(wrong).arg(first) : QString();
}

// Samples a marker at five points: the middle of each side must be black and one inner point must
// have the fill colour. For a 9x9 box at (10,20) the centre is (14,24) and the sides are read at
// (10,24), (18,24), (14,20) and (14,28). `off` moves the inner point when something else covers
// the centre. `fill` must have a zero alpha byte, as the pixel is masked.
QString CheckMarker(const QImage& shot, const QRect& box, QRgb fill, QPoint off) {
    const QPoint c = box.center();
    const QPoint sides[] = {
        {box.left(), c.y()}, {box.right(), c.y()}, {c.x(), box.top()}, {c.x(), box.bottom()}};
    for (const QPoint& p : sides) {
        if ((shot.pixel(p) & RGB_MASK) != kBlack) {
            return QString("marker at (%1,%2) %3x%4: outline missing at (%5,%6), which shows %7")
                .arg(box.left())
                .arg(box.top())
                .arg(box.width())
                .arg(box.height())
                .arg(p.x())
                .arg(p.y())
                .arg(Rgb(shot.pixel(p)));
        }
    }
    if ((shot.pixel(c + off) & RGB_MASK) != fill) {
        return QString("marker at (%1,%2): inside shows %3, not %4")
            .arg(box.left())
            .arg(box.top())
            .arg(Rgb(shot.pixel(c + off)), Rgb(fill));
    }
    return {};
}

bool Shows(const QImage& shot, const QRect& box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if ((shot.pixel(x, y) & RGB_MASK) == colour) {
                return true;
            }
        }
    }
    return false;
}

// The stacking differs by satellite: the crash marker lies in front of satellite 1 but behind
// satellites 2 and 3. So satellite 1 has to be hidden, and the others have to be seen on top of
// the marker.
QString CheckCrash(const QImage& shot, const QPoint& p, int k) {
    const QRect satellite = SatelliteMarker(p);
    if (k == 1) {
        const QString wrong = CheckMarker(shot, CrashMarker(p), kRed);
        if (!wrong.isEmpty()) {
            return wrong;
        }
        // Neither the fill nor the black outline of satellite 1 may appear anywhere in its box,
        // which the crash marker should cover with red.
        return Shows(shot, satellite, kYellow) || Shows(shot, satellite, kBlack)
                   ? QString("satellite 1 shows in front of the crash marker")
                   : QString();
    }
    // Here the satellite covers the centre of the crash marker, so the red is looked for 5 pixels
    // to its left.
    const QString wrong = CheckMarker(shot, CrashMarker(p), kRed, QPoint(-5, 0));
    return wrong.isEmpty() ? CheckMarker(shot, satellite, kSatellite[k]) : wrong;
}

// Measures a gauge along its middle row by counting the pixels whose blue exceeds their red by
// more than 60. A pixel of (50,120,200) counts, with a difference of 150; a grey or white one has
// a difference of 0 and does not. The test is on the hue, so shading along the bar does no harm.
int BarLength(const QImage& shot, const QRect& gauge) {
    int n = 0;
    for (int x = gauge.left(); x <= gauge.right(); ++x) {
        const QRgb c = shot.pixel(x, gauge.center().y());
        n += qBlue(c) - qRed(c) > 60;
    }
    return n;
}

// Checks each bar against its share of the gauge's width and against the full bars. At least one
// level has to be 30: the full bars give the length the others must stay below, and with none of
// them that length is 0, which no bar can be under.
QString CheckFuel(const QImage& shot, const std::array<int, 3>& levels) {
    std::array<int, 3> length{};
    int fullest = 0;
    for (int i = 0; i < 3; ++i) {
        length[i] = BarLength(shot, InPanel(kGauges[i]));
        if (levels[i] == 30) {
            fullest = std::max(fullest, length[i]);
        }
    }
    QString wrong;
    for (int i = 0; i < 3; ++i) {
        const double share = kGauges[i].width() * levels[i] / 30.0;
        // The tolerance alone could miss a single thrust. On a gauge 30 pixels wide, level 29
        // should show 29 pixels, and a full bar of 30 would still be within 1.5; requiring it to
        // be strictly shorter than a full bar tells the two apart.
        const bool shorter = levels[i] == 30 || length[i] < fullest;
        if (std::abs(length[i] - share) > 1.5 || !shorter) {
            wrong += QString(
                         " gauge %1 shows a bar of %2 pixels for %3 of 30 (gauges' bars: %4, "
                         "%5, %6);")
                         .arg(i + 1)
                         .arg(length[i])
                         .arg(levels[i])
                         .arg(length[0])
                         .arg(length[1])
                         .arg(length[2]);
        }
    }
    return wrong;
}

// The smallest rectangle holding every pixel of the colour. It starts null, and uniting a null
// rectangle with a pixel gives that pixel; with no match it stays null, which CheckGlyph tests
// for.
QRect BoundsOf(const QImage& image, const QRect& area, QRgb colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Finds where the button drew its picture by matching the extent of the yellow in both, then
// compares pixel by pixel. The position is thus not assumed, only that the picture is unscaled and
// lies wholly inside the button.
QString CheckGlyph(const QImage& shot, const QRect& button, const QImage& glyph) {
    const QRect onScreen = BoundsOf(shot, button, kYellow);
    const QRect inGlyph = BoundsOf(glyph, glyph.rect(), kYellow);
    if (onScreen.isNull()) {
        return "no yellow on the button";
    }
    if (onScreen.size() != inGlyph.size()) {
        return QString("yellow covers %1x%2 on the button, the picture's %3x%4")
            .arg(onScreen.width())
            .arg(onScreen.height())
            .arg(inGlyph.width())
            .arg(inGlyph.height());
    }
    // The offset between the two yellow extents is the picture's place in the shot: yellow
    // starting at (105,212) on the button and at (5,12) in the picture puts the picture at
    // (100,200).
    const QPoint at = onScreen.topLeft() - inGlyph.topLeft();
    if (!button.contains(QRect(at, glyph.size()))) {
        return "the picture does not lie inside the button";
    }
    // The colour of the bottom left pixel stands for transparency: pixels of that colour are left
    // out when the button is drawn.
    const QRgb leftOut = glyph.pixel(0, glyph.height() - 1) & RGB_MASK;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb want = glyph.pixel(x, y) & RGB_MASK;
            const QRgb seen = shot.pixel(at + QPoint(x, y)) & RGB_MASK;
            // A drawn pixel must match exactly. A left-out one shows the button's face, whose
            // colour depends on the style, so it is only required not to be the left-out colour
            // itself.
            if (want != leftOut ? seen != want : seen == leftOut) {
                return QString("picture pixel (%1,%2) shows %3 (picture %4, left out %5)")
                    .arg(x)
                    .arg(y)
                    .arg(Rgb(seen), Rgb(want), Rgb(leftOut));
            }
        }
    }
    return {};
}

// Counts by weighted brightness, in which green weighs most and blue least. Pure red has a grey
// value of 87 and pure blue 39, so both count as dark, while pure green, at 127, does not.
int DarkPixels(const QImage& shot, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            n += qGray(shot.pixel(x, y)) < 100;
        }
    }
    return n;
}

// The round mark of a radio button without its caption: the square at the left end of the control,
// as wide as the control is high.
QImage Indicator(const QImage& shot, const QRect& radio) {
    return shot.copy(QRect(radio.topLeft(), QSize(radio.height(), radio.height())));
}

namespace {

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// xcb_connect returns a connection object even when it fails, so callers test it with
// xcb_connection_has_error, not against null. The deleter closes it in either case.
Connection Connect() {
    return Connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
}

// Creates the atom when the server does not have it yet, so XCB_ATOM_NONE means that the request
// itself failed. Replies are allocated by xcb and freed by the caller; freeing a null one does
// nothing.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Whether a compositing manager runs on the screen: one owns the _NET_WM_CM_S0 selection.
bool Compositing() {
    Connection c = Connect();
    if (xcb_connection_has_error(c.get())) {
        return false;
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        c.get(), xcb_get_selection_owner(c.get(), Atom(c.get(), "_NET_WM_CM_S0")), nullptr);
    // The server also replies when nobody owns the selection, with no window as the owner, so a
    // reply alone proves nothing.
    const bool composites = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return composites;
}

// Whether the X server carried out the checked request `cookie` on `c`.
bool Done(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    // Waits for the server's answer, so the request has been handled before the caller's
    // connection closes.
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    const bool done = error == nullptr;
    std::free(error);
    return done;
}

}  // namespace

// Asks the window to close in the way a window manager does when its close button is pressed. True
// means that the server accepted the event, not that the window has closed: the program decides
// that.
bool SendDeleteWindow(quint32 window) {
    const Connection c = Connect();
    if (xcb_connection_has_error(c.get())) {
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(c.get(), "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c.get(), "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    if (event.type == XCB_ATOM_NONE || event.data.data32[0] == XCB_ATOM_NONE) {
        return false;
    }
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    return Done(c.get(), xcb_send_event_checked(c.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                reinterpret_cast<const char*>(&event)));
}

// Removes the window on the server without asking the program first, unlike SendDeleteWindow.
bool DestroyWindow(quint32 window) {
    const Connection c = Connect();
    return !xcb_connection_has_error(c.get()) &&
           Done(c.get(), xcb_destroy_window_checked(c.get(), window));
}

// Makes the server cut the connection of the client that owns the window, so the program loses all
// its windows and its display at once.
bool KillClient(quint32 window) {
    const Connection c = Connect();
    return !xcb_connection_has_error(c.get()) &&
           Done(c.get(), xcb_kill_client_checked(c.get(), window));
}

// Reads the client area and the frame around it from the server. When the window cannot be read
// the placement keeps its defaults; when only the frame property is missing, the client area is
// filled in and `framed` is not set.
Placement PlacementOf(quint32 window) {
    Placement p;
    Connection c = Connect();
    if (xcb_connection_has_error(c.get())) {
        return p;
    }
    // The size, the place and the frame are read in three requests: with the server held, they are
    // of one moment, not a window caught between a window manager's resize and its move.
    xcb_grab_server(c.get());
    // Declared after the connection, so it is destroyed first: on every return the server is
    // released, and the release flushed, while the connection is still open.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> held(
        c.get(), [](xcb_connection_t* connection) {
            xcb_ungrab_server(connection);
            xcb_flush(connection);
        });
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c.get(), xcb_get_geometry(c.get(), window), nullptr);
    if (!geometry) {
        return p;
    }
    const xcb_window_t root = geometry->root;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    // A window's own position is relative to its parent, which is a frame window once a window
    // manager has reparented it. Translating its corner to the root gives the place on the screen
    // in both cases.
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        c.get(), xcb_translate_coordinates(c.get(), window, root, 0, 0), nullptr);
    if (!at) {
        return p;
    }
    p.client = QRect(QPoint(at->dst_x, at->dst_y), size);
    std::free(at);
    const xcb_atom_t extents = Atom(c.get(), "_NET_FRAME_EXTENTS");
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        c.get(), xcb_get_property(c.get(), 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    // The property must hold four 32-bit values, 16 bytes; anything shorter is treated as no
    // frame.
    if (property && property->format == 32 && xcb_get_property_value_length(property) == 16) {
        // The property's order differs from that of QMargins, which takes left, top, right,
        // bottom. Values of 1, 1, 24, 5 become margins of 1 left, 24 top, 1 right and 5 bottom.
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property));
        // left, right, top, bottom
        p.frame = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
        p.framed = true;
    }
    std::free(property);
    return p;
}

QString Describe(const QRect& r) {
    return QString("%1x%2 at (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A window manager that follows the EWMH standard announces itself with this property on the root
// window. It holds one window id, hence the length of 4 bytes.
bool ManagerRuns() {
    Connection c = Connect();
    if (xcb_connection_has_error(c.get())) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
    const xcb_atom_t check = Atom(c.get(), "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        c.get(), xcb_get_property(c.get(), 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = property && xcb_get_property_value_length(property) == 4;
    std::free(property);
    return runs;
}

// `check` returns an empty string for a placement it accepts and a message otherwise, and so does
// this function. It first polls until a placement is accepted or `timeout` ms have passed, then
// requires the window to stay still for `quiet` ms. A move before the deadline restarts the quiet
// time, so a call can last about `timeout` plus `quiet`.
QString WaitForPlacement(quint32 window, const std::function<QString(const Placement&)>& check,
                         int timeout, int quiet) {
    // Every placement seen, in order, so that a failure tells how the window got where it is.
    QElapsedTimer clock;
    clock.start();
    QStringList seen;
    const auto look = [&] {
        const Placement p = PlacementOf(window);
        const QString line = QString("%1 (client %2%3)")
                                 .arg(Describe(p.outer()), Describe(p.client),
                                      p.framed ? QString() : QString(", no frame"));
        // Only a change from the last entry is recorded. Entries start with their time, so the
        // comparison is on the end of the text.
        if (seen.isEmpty() || !seen.last().endsWith(line)) {
            seen << QString("%1 ms: %2").arg(clock.elapsed()).arg(line);
        }
        return p;
    };
    const auto history = [&] { return QString("; seen: ") + seen.join("; "); };
    QString verdict;
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        // The check comes before the deadline test, so even a timeout of 0 gives one real verdict.
        verdict = check(look());
        if (verdict.isEmpty() || deadline.hasExpired()) {
            break;
        }
        QTest::qWait(kPollInterval);
    }
    if (!verdict.isEmpty()) {
        return verdict + history();
    }
    // Kept: the window stays as it is for `quiet` ms. Under openbox, with the window manager
    // started after the program, the window has been seen for one read at its unfitted place
    // between two reads at its fitted one, in about one start in fifteen; a placement that comes
    // back within the time allowed is told, and judged by where the window then stays.
    Placement settled = look();
    QDeadlineTimer watched(quiet);
    while (!watched.hasExpired()) {
        QTest::qWait(kPollInterval);
        const Placement now = look();
        if (now.outer() != settled.outer() || now.client != settled.client) {
            if (deadline.hasExpired()) {
                return QString("the window went on from %1 (client %2) to %3 (client %4)")
                           .arg(Describe(settled.outer()), Describe(settled.client),
                                Describe(now.outer()), Describe(now.client)) +
                       history();
            }
            qInfo("the window moved after it was placed%s", qPrintable(history()));
            settled = now;
            watched.setRemainingTime(quiet);
        }
    }
    // The window may have settled elsewhere than where it was first accepted, so the final place
    // is checked again.
    const QString kept = check(settled);
    return kept.isEmpty() ? kept : kept + history();
}

// The client area left when the frame is taken out of the window's size, but in neither direction
// less than the layout needs. Were the window 800x600, the layout 790x580 and the margins 1, 24, 1
// and 5, then 798x571 would be left, and the height would go up to 580.
QSize OpeningClientSize(const QMargins& frame) {
    return kWindowSize.shrunkBy(frame).expandedTo(kLayoutExtent);
}

// One pixel of difference is allowed because an odd remainder cannot be halved: an outer width of
// 61 in an area of 100 leaves 39, which splits into 19 and 20.
bool CentredOn(const QRect& outer, const QRect& area) {
    const int left = outer.left() - area.left(), right = area.right() - outer.right();
    const int top = outer.top() - area.top(), bottom = area.bottom() - outer.bottom();
    return std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1;
}

// Starts one of the known window managers in a private environment and returns true once it runs
// in the mode its name asks for. An unknown name returns false with nothing started; a later
// failure may leave the process running, for Stop to end.
bool WindowManager::Start(const QString& name) {
    QStringList command;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (name == "openbox") {
        // Its own default configuration, whatever the user running the tests has.
        command = {"openbox", "--config-file", "/etc/xdg/openbox/rc.xml"};
    } else if (name == "mutter") {
        // The wrapper gives the manager a session bus of its own, which lasts as long as the
        // manager does.
        command = {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"};
    } else if (name == "kwin" || name == "kwin-composited") {
        command = {"dbus-run-session", "--", "kwin_x11", "--replace"};
        env.insert("KWIN_COMPOSE", name == "kwin" ? "N" : "O2");  // off, or OpenGL 2
    } else {
        return false;
    }
    if (!home_.isValid()) {
        return false;
    }
    // Nothing of the user's session: no bus, no desktop, no settings of theirs.
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                                 "SESSION_MANAGER", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"}) {
        env.remove(variable);
    }
    const QDir home(home_.path());
    for (const char* folder : {"runtime", "config", "cache", "data"}) {
        if (!home.mkpath(folder)) {
            return false;
        }
    }
    // The runtime folder must be open to its owner alone, as the XDG base directory specification
    // requires.
    QFile::setPermissions(home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("GSETTINGS_BACKEND", "memory");
    env.insert("QT_QPA_PLATFORM", "xcb");
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(home.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(home.filePath("manager.log"));
    // A process group of its own, which ends whole: the session bus and what it started too.
    process_.setChildProcessModifier([] { ::setpgid(0, 0); });
    // start() takes the list by reference, and takeFirst has removed the program's name from it by
    // the time the call is made, so only the arguments remain.
    process_.start(command.takeFirst(), command);
    if (!process_.waitForStarted(kStartTimeout)) {
        return false;
    }
    // Running once it has announced itself, and, for KWin with compositing, once it composites.
    const bool composites = name == "kwin-composited";
    const QDeadlineTimer deadline(kStartTimeout);
    while (!(ManagerRuns() && (!composites || Compositing())) && !deadline.hasExpired() &&
           process_.state() == QProcess::Running) {
        QTest::qWait(kPollInterval);
    }
    // The loop may also have ended on the deadline or on the manager's exit, so the conditions are
    // tested again. Plain "kwin" must moreover not be compositing, or its tests would run in the
    // wrong mode.
    return ManagerRuns() && (name != "kwin" || !Compositing()) && (!composites || Compositing());
}

void WindowManager::Stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    // The id is read while the process runs. Once it has ended QProcess reports 0, and a signal
    // sent to group 0 would go to the test program's own group.
    const pid_t group = static_cast<pid_t>(process_.processId());
    // A stopped process does not act on SIGTERM until it continues, so a held manager is woken
    // first.
    Resume();
    ::kill(-group, SIGTERM);
    if (!process_.waitForFinished(kExitTimeout)) {
        process_.kill();
        process_.waitForFinished(kExitTimeout);
    }
    // Whatever of the group outlived its leader.
    ::kill(-group, SIGKILL);
}

// Freezes the whole process group with SIGSTOP, which a process cannot catch or ignore. The flag
// is set only when the signal was sent, so a second call changes nothing.
void WindowManager::Hold() {
    if (process_.state() == QProcess::Running && !held_) {
        held_ = ::kill(-static_cast<pid_t>(process_.processId()), SIGSTOP) == 0;
    }
}

// Does nothing unless Hold has stopped the group, which lets Stop call it unconditionally.
void WindowManager::Resume() {
    if (held_) {
        ::kill(-static_cast<pid_t>(process_.processId()), SIGCONT);
        held_ = false;
    }
}

// Holds both the normal and the error output of the manager, merged in Start; empty when there is
// no log to open.
QString WindowManager::Log() const {
    QFile log(QDir(home_.path()).filePath("manager.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// Checks what all the later steps lean on: the X11 platform, the program, the pictures and the
// computed flight. A failed check returns from here and marks the test as failed, so the steps
// after it do not run.
void Session::Prepare(const Launch& launch) {
    launch_ = launch;
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QVERIFY2(QFileInfo(launch_.program).isExecutable(), qPrintable(launch_.program));
    QVERIFY2(QGuiApplication::primaryScreen(), "no screen");
    earth_ = Picture("terre");
    logo_ = Picture("zorlin");
    QCOMPARE(earth_.size(), QSize(40, 40));
    QCOMPARE(logo_.size(), QSize(46, 45));

    // The reference flight must be the documented one before the screen is held against it.
    flight_ = SteeredFlight(0, 0, 0, 0);
    QCOMPARE(flight_.pixels.size(), std::size_t{1235});
    // The flight ends at about (19.86,-1.31), which is 19.90 from the Earth's centre, just under
    // the 20 it started at.
    QVERIFY(std::abs(flight_.x - 19.86134) < 1e-5 && std::abs(flight_.y + 1.31337) < 1e-5);
    QCOMPARE(flight_.pixels.front(), kLaunchPixel);
    QCOMPARE(flight_.pixels.back(), QPoint(336, 267));
}

// Brings the program to a state in which it can be clicked and read. The order matters: the window
// id is needed for the geometry, and the geometry for the focus check's successors, which read the
// screen through origin_ and size_.
void Session::Start() {
    // QtTest skips cleanup() when init() fails, so a failed start ends the program here.
    auto stopOnFailure = qScopeGuard([this] {
        if (QTest::currentTestFailed()) {
            stopProgram();
        }
    });

    // The pointer waits in a screen corner, away from the window, so that nothing is hovered.
    QVERIFY(xdotool({"mousemove", "0", "0"}));
    launchProgram();
    // A failed QVERIFY inside a helper returns only from that helper, so the failure has to be
    // looked up here before going on.
    if (QTest::currentTestFailed()) {
        return;
    }
    findWindow(launch_.startTimeout);
    if (QTest::currentTestFailed()) {
        return;
    }

    // Where its client area lies on the screen, and its size.
    QVERIFY(readGeometry());
    // With a hidden caption the client area may be lower than the full window, but it must keep
    // the full width and still show the whole canvas.
    if (launch_.hiddenCaption) {
        QCOMPARE(size_.width(), kWindowSize.width());
        QVERIFY2(size_.height() < kWindowSize.height() &&
                     size_.height() >= kCanvasAt.y() + kCanvasSize.height(),
                 qPrintable(QString("client area %1 high").arg(size_.height())));
    } else {
        QCOMPARE(size_, kWindowSize);
    }

    // With no window manager, the test gives the new window the keyboard focus, as a window
    // manager does when a window opens.
    QVERIFY(xdotool({"windowfocus", "--sync", QString::number(window_)}));

    // Ready once the orbit view has been painted.
    const QString painted = waitForOrbitView(launch_.startTimeout);
    QVERIFY2(painted.isEmpty(), qPrintable(painted));
}

QString Session::waitForOrbitView(int timeout) {
    return waitForScreen(
        [](const QImage& s) {
            // Pixel (1,1) is the first one inside the outline, so it turns navy as soon as the
            // field is painted, whatever the pen colour. It says nothing yet about the markers or
            // the logo.
            const QRgb c = s.pixel(kCanvasAt + QPoint(1, 1)) & RGB_MASK;
            return c == kNavy ? QString() : "the orbit view shows " + Rgb(c) + ", not navy";
        },
        timeout);
}

// The settings are laid over each other: the system's, the platform, those of the launch, then
// `extra`, where a later one replaces an earlier one of the same name.
void Session::launchProgram(const QProcessEnvironment& extra) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& setting : launch_.environment) {
        // Only the first equals sign separates, so "A=b=c" sets A to "b=c".
        const qsizetype equals = setting.indexOf('=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    for (const QString& name : extra.keys()) {
        env.insert(name, extra.value(name));
    }
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(launch_.program, launch_.arguments);
    QVERIFY2(program_.waitForStarted(launch_.startTimeout), qPrintable(program_.errorString()));
}

void Session::findWindow(int timeout, bool visible) {
    // Its one top-level window, found by the program's process id and the title.
    const QString found = findWindows(timeout, visible);
    const QStringList windows = found.split('\n', Qt::SkipEmptyParts);
    // Two matching windows are as much a failure as none, since the test could not tell which one
    // to drive.
    QVERIFY2(windows.size() == 1, qPrintable("windows found: " + found));
    window_ = windows.front().toUInt();
}

// Ends the program by force, without its usual closing steps, and forgets the window id, which no
// longer names its window.
void Session::stopProgram() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(kExitTimeout);
    }
    window_ = 0;
}

// True only when the tool ran to its end and returned 0. `output` is filled even when the tool
// reports failure, but is left untouched when it did not start or ran out of time.
bool Session::xdotool(const QStringList& args, QString* output) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    tool.start(kXdotool, args);
    if (!tool.waitForFinished(kToolTimeout)) {
        tool.kill();
        tool.waitForFinished(kToolTimeout);
        return false;
    }
    if (output) {
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// `at` is relative to the client area: with the window's origin at (100,50), a click at (8,8) goes
// to (108,58) on the screen. origin_ must therefore be current.
void Session::click(const QPoint& at) {
    const QPoint p = origin_ + at;
    QVERIFY2(xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"}),
             "xdotool could not click");
}

// No window is named, so the keys go to whichever has the keyboard focus; Start gives it to the
// program's window.
void Session::pressKeys(const QStringList& keys) {
    QVERIFY2(xdotool(QStringList{"key", "--delay", "20"} + keys), "xdotool could not type");
}

// Grabs a piece of the whole screen, not the window's own contents, so the shot holds what a user
// sees, including anything lying over the window. After a move or a resize, readGeometry has to
// run first.
QImage Session::shot() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin_.x(), origin_.y(), size_.width(), size_.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Polls the screen until `check` accepts it with an empty string, and returns the last message
// when time runs out. The screen is read at least once, and `last` receives the final shot whether
// or not it was accepted.
QString Session::waitForScreen(const std::function<QString(const QImage&)>& check, int timeout,
                               QImage* last) {
    const QDeadlineTimer deadline(timeout);
    QImage s;
    QString verdict;
    for (;;) {
        s = shot();
        // The check sees only shots of the full client size, so it can read any pixel inside that
        // area without testing the bounds.
        if (s.size() != size_) {
            verdict = "the screen could not be read";
        } else {
            verdict = check(s);
        }
        if (verdict.isEmpty() || deadline.hasExpired()) {
            break;
        }
        QTest::qWait(kPollInterval);
    }
    if (last) {
        *last = s;
    }
    return verdict;
}

// `k` runs from 1 to 3 and is not checked.
void Session::clickRadio(int k) {
    const QRect radios[] = {kSat1Rad, kSat2Rad, kSat3Rad};
    click(InPanel(radios[k - 1]).topLeft() + QPoint(8, 8));
}

QString Session::waitForStartupScene(QImage* last) {
    // The orbit view: black outline, navy inside, the Earth, white last column and row. The
    // three markers lie on the launch point, satellite 3's red in front. And the logo.
    const QImage field = Field(kBlack, earth_);
    return waitForScreen(
        [&](const QImage& shot) {
            // The expected field has no markers, so their place is masked here and the front one
            // is checked by itself next.
            QString wrong = CompareCanvas(shot, field, {kLaunchMarker});
            if (wrong.isEmpty()) {
                wrong = CheckMarker(shot, kLaunchMarker, kRed);
            }
            if (wrong.isEmpty()) {
                // Moving the logo's rectangle to the origin turns it from window coordinates into
                // the picture's own.
                wrong =
                    CheckPicture(shot, kLogo.topLeft(), logo_, kLogo.translated(-kLogo.topLeft()));
            }
            return wrong;
        },
        // A program that has just started may take a while to paint on a busy machine (under the
        // sanitizers, beside a compositing window manager); the wait ends as soon as it has.
        kStartTimeout, last);
}

QString Session::waitForCrash(const Flight& flight, int k, QRgb pen, QImage* last) {
    // The flight ends when the crash marker appears; by then the whole trail has been plotted.
    // The markers of the slots still waiting stay on the launch point, the last one in front.
    const QImage expected = FlownView(pen, earth_, flight, k);
    const QPoint end = flight.pixels.back();
    return waitForScreen(
        [&](const QImage& s) {
            // The few pixels of the crash marker are read first, so while the satellite is still
            // flying a poll ends here without comparing the whole canvas.
            QString wrong = CheckCrash(s, end, k);
            if (wrong.isEmpty()) {
                wrong = CompareCanvas(s, expected, {kLaunchMarker, CrashMarker(end)});
            }
            if (wrong.isEmpty()) {
                wrong = CheckMarker(s, kLaunchMarker, kSatellite[k == 3 ? 2 : 3]);
            }
            return wrong;
        },
        launch_.flightTimeout, last);
}

// Fails on the first shot that differs in any pixel from `before`. The screen is sampled at
// intervals, so a change that comes and goes between two shots is not noticed.
QString Session::watchUnchanged(const QImage& before, int time) {
    const QDeadlineTimer deadline(time);
    while (!deadline.hasExpired()) {
        const QImage s = shot();
        if (s != before) {
            for (int y = 0; y < s.height() && y < before.height(); ++y) {
                for (int x = 0; x < s.width() && x < before.width(); ++x) {
                    if (s.pixel(x, y) != before.pixel(x, y)) {
                        return QString("the window changed at (%1,%2), which shows %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(Rgb(s.pixel(x, y)), Rgb(before.pixel(x, y)));
                    }
                }
            }
            // The shots differ but no shared pixel does, so their sizes differ, as when a grab
            // fails and gives an empty image.
            return "the screen could not be read";
        }
        QTest::qWait(kPollInterval);
    }
    return {};
}

// Flies satellite 1 with no thrusts, which is what makes the reference flight from Prepare the one
// to expect, with the black outline the field has at the start.
QString Session::flyToCrash(QImage* last) {
    clickRadio(1);
    click(InPanel(kComStart).center());
    return waitForCrash(flight_, 1, kBlack, last);
}

QString Session::findWindows(int timeout, bool visible) {
    // Shown or not, it is the one of the program's class: Qt's other windows have no class, and
    // one of them too is titled "Vostrelle".
    const QStringList search =
        visible
            ? QStringList{"search", "--onlyvisible", "--pid", QString::number(program_.processId()),
                          "--name", "^Vostrelle$"}
            : QStringList{"search", "--pid", QString::number(program_.processId()), "--classname",
                          "^vostrelle$"};
    QString found;
    const QDeadlineTimer deadline(timeout);
    // xdotool's search fails while nothing matches, which keeps the loop going; it also stops when
    // the program has ended, as no window can come any more. The result is one id per line.
    while (!xdotool(search, &found) && !deadline.hasExpired() &&
           program_.state() == QProcess::Running) {
        QTest::qWait(kPollInterval);
    }
    return found;
}

// Refreshes origin_ and size_, on which every click and shot depends. When xdotool fails, both
// keep their earlier values.
bool Session::readGeometry() {
    QString geometry;
    if (!xdotool({"getwindowgeometry", "--shell", QString::number(window_)}, &geometry)) {
        return false;
    }
    // The tool prints lines such as "X=100"; those that do not split into a name and a value are
    // passed over, and a name that is absent reads as 0 below.
    QMap<QString, int> g;
    for (const QString& line : geometry.split('\n', Qt::SkipEmptyParts)) {
        const QStringList kv = line.split('=');
        if (kv.size() == 2) {
            g[kv[0]] = kv[1].toInt();
        }
    }
    origin_ = QPoint(g.value("X"), g.value("Y"));
    size_ = QSize(g.value("WIDTH"), g.value("HEIGHT"));
    return true;
}

}  // namespace e2e
