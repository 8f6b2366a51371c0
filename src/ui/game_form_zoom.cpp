// The game window's zoom: the board, the displays and the move list at 100 % to 200 % of their
// layout, the window fitted around them on the screen. The menu bar and the frame keep the
// desktop's size.

#include <QLayout>
#include <QListWidget>
#include <algorithm>
#include <vector>

#include "core/zoom_steps.h"
#include "dialogs/setup_board_dialog.h"
#include "dialogs/tutor_dialog.h"
#include "files/view_options.h"
#include "game/input_gate.h"
#include "platform/fonts.h"
#include "ui/board_view.h"
#include "ui/game_form.h"
#include "ui/game_menus.h"
#include "ui/info_panel.h"
#include "ui/move_list.h"
#include "widgets/desk_window.h"
#include "widgets/twips.h"

namespace discora {

namespace {

// The board and the displays, in twips at actual size.
constexpr int kCanvasWidth = 7065;
constexpr int kCanvasHeight = 5685;
// The width of the move list's lines.
constexpr int kMoveListWidth = 1800;
// The least space between the game window and a tool window beside it, as between the game
// window and the screen's left edge while the tutor is open.
constexpr int kToolWindowGap = 50;

double Factor(int percent) {
    return percent / 100.0;
}

}  // namespace

void Form2::ZoomMenu(Menu item) {
    TakeInput(g_, *this, Input::Anytime, [this, item] {
        const int now = g_.ZoomPercent;
        const int wanted = item == Menu::ZoomIn
                               ? ZoomedIn(now, [this](int p) { return ZoomFits(p); })
                           : item == Menu::ZoomOut ? ZoomedOut(now)
                                                   : kActualSize;
        if (wanted != now) ZoomTo(wanted);
    });
}

void Form2::ZoomTo(int percent) {
    g_.ZoomPercent = static_cast<std::int16_t>(percent);
    zoomBeforeToolWindows_ = 0;  // the player's choice stands
    FitToContent(true);
    SaveViewOptions(g_);
}

void Form2::LayOutContent(int percent) {
    const double zoom = Factor(percent);
    canvas_->setFont(GameFont(8.25 * zoom));
    canvas_->setFixedSize(Px(kCanvasWidth, zoom), Px(kCanvasHeight, zoom));
    board_->SetZoom(zoom);
    info_->SetZoom(zoom);
    if (moveList_) moveList_->SetZoom(zoom);
    layoutPercent_ = percent;
}

void Form2::FitToContent(bool keepCentre) {
    const QRect before = geometry();
    SizeToContent();
    if (keepCentre) {
        MoveKeepingCentre(this, before);
    } else {
        MoveOnScreen(this, before.topLeft());
    }
    KeepOtherWindowsBeside(this, before);
    StandClearOfToolWindows();
    EnableZoomEntries();
}

void Form2::SizeToContent() {
    const int onScreen =
        LargestFittingZoom(g_.ZoomPercent, [this](int p) { return FitsOnScreen(SizeAtZoom(p)); });
    const int percent = LargestFittingZoom(onScreen, [this](int p) { return ZoomFits(p); });
    // Made smaller for the tool windows only: the zoom comes back once they close.
    if (percent < onScreen && zoomBeforeToolWindows_ == 0) zoomBeforeToolWindows_ = onScreen;
    g_.ZoomPercent = static_cast<std::int16_t>(percent);
    if (percent != layoutPercent_) LayOutContent(percent);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    setFixedSize(sizeHint());
}

void Form2::PlaceOnScreen() {
    if (!toolWindowsOpen() && zoomBeforeToolWindows_ != 0) {
        g_.ZoomPercent = static_cast<std::int16_t>(zoomBeforeToolWindows_);
        zoomBeforeToolWindows_ = 0;
    }
    SizeToContent();
    if (setupBoard_) setupBoard_->Place();
    if (tutor_) {
        tutor_->Place(this);
    } else {
        MoveToScreenCentre(this);
        MoveOnScreen(this, pos());
    }
    StandClearOfToolWindows();
    EnableZoomEntries();
}

std::vector<QWidget*> Form2::ToolWindows() const {
    std::vector<QWidget*> open;
    for (QWidget* tool : {static_cast<QWidget*>(setupBoard_), static_cast<QWidget*>(tutor_)})
        if (tool && tool->isVisible()) open.push_back(tool);
    return open;
}

bool Form2::toolWindowsOpen() const {
    return !ToolWindows().empty();
}

int Form2::RoomBesideToolWindows() const {
    const QRect area = ScreenArea(this);
    int room = area.width();
    for (const QWidget* tool : ToolWindows()) {
        const QRect at = tool->geometry();
        const int strip = std::max(at.left() - area.left(), area.right() - at.right());
        room = std::min(room, strip - Px(kToolWindowGap));
    }
    return room;
}

void Form2::StandClearOfToolWindows() {
    for (const QWidget* tool : ToolWindows()) {
        const QRect at = tool->geometry();
        if (!geometry().intersects(at)) continue;
        // Into the wider strip of the screen beside the tool window.
        const QRect area = ScreenArea(this);
        const bool left = at.left() - area.left() >= area.right() - at.right();
        const int x =
            left ? at.left() - Px(kToolWindowGap) - width() : at.right() + 1 + Px(kToolWindowGap);
        MoveOnScreen(this, {x, y()});
    }
}

QSize Form2::SizeAtZoom(int percent) const {
    // Only the content grows: the canvas, and the move list's lines beside it when shown.
    const double zoom = Factor(percent);
    QSize size =
        sizeHint() - canvas_->size() + QSize(Px(kCanvasWidth, zoom), Px(kCanvasHeight, zoom));
    if (moveList_ && moveList_->isVisibleTo(this))
        size.rwidth() += Px(kMoveListWidth, zoom) - moveList_->list()->width();
    return size;
}

bool Form2::FitsOnScreen(QSize size) const {
    const QRect area = ScreenArea(this);
    return size.width() <= area.width() && size.height() <= area.height();
}

bool Form2::ZoomFits(int percent) const {
    const QSize size = SizeAtZoom(percent);
    return FitsOnScreen(size) && size.width() <= RoomBesideToolWindows();
}

void Form2::EnableZoomEntries() {
    const int now = g_.ZoomPercent;
    menus_->SetEnabled(Menu::ZoomIn, ZoomedIn(now, [this](int p) { return ZoomFits(p); }) != now);
    menus_->SetEnabled(Menu::ZoomOut, now != kActualSize);
    menus_->SetEnabled(Menu::ActualSize, now != kActualSize);
}

}  // namespace discora
