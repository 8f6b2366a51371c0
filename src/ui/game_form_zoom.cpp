// The game window's zoom: the board, the displays and the move list at 100 % to 200 % of their
// layout, the window fitted around them on the screen. The menu bar and the frame keep the
// desktop's size.

#include <QLayout>
#include <QListWidget>

#include "core/zoom_steps.h"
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
    const int percent = LargestFittingZoom(g_.ZoomPercent, [this](int p) { return ZoomFits(p); });
    g_.ZoomPercent = static_cast<std::int16_t>(percent);
    if (percent != layoutPercent_) LayOutContent(percent);
    const QRect before = geometry();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    setFixedSize(sizeHint());
    if (keepCentre) {
        MoveKeepingCentre(this, before);
    } else {
        MoveOnScreen(this, before.topLeft());
    }
    KeepOtherWindowsBeside(this, before);
    EnableZoomEntries();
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

bool Form2::ZoomFits(int percent) const {
    const QSize size = SizeAtZoom(percent);
    const QRect area = ScreenArea(this);
    return size.width() <= area.width() && size.height() <= area.height();
}

void Form2::EnableZoomEntries() {
    const int now = g_.ZoomPercent;
    menus_->SetEnabled(Menu::ZoomIn, ZoomedIn(now, [this](int p) { return ZoomFits(p); }) != now);
    menus_->SetEnabled(Menu::ZoomOut, now != kActualSize);
    menus_->SetEnabled(Menu::ActualSize, now != kActualSize);
}

}  // namespace discora
