/*
 * Shows the game's moves as lines and reports clicks on them. Show keeps a copy of the rows, both
 * to tell whether the next call needs a rebuild and to look up a clicked line, so rows_ and the
 * list's lines must stay in step.
 */
#include "ui/move_list.h"

#include <QApplication>
#include <QListWidget>

#include "platform/fonts.h"
#include "widgets/twip_layout.h"
#include "widgets/twips.h"

namespace discora {

MoveList::MoveList(QWidget* parent)
    : QDockWidget(tr("Moves"), parent), list_(new QListWidget(this)) {
    setObjectName("moveList");
    setAccessibleName(tr("Move list"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    list_->setObjectName("moveListLines");
    list_->setAccessibleName(tr("Moves"));
    list_->setFocusPolicy(Qt::NoFocus);
    setWidget(list_);
    SetZoom(1.0);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        // The signal carries the row's own count of plies, not its line number.
        if (row >= 0 && static_cast<std::size_t>(row) < rows_.size())
            emit plyChosen(rows_[row].count);
    });
}

void MoveList::SetZoom(double zoom) {
    // The caption in the desktop's face, as the menus are, but at the board's scale.
    setFont(ZoomedFont(QApplication::font(), zoom));
    list_->setFont(GameFont(8.25 * zoom));
    list_->setFixedWidth(Px(1800, zoom));
    // Each line has a font of its own, so the new size must be set on the lines again.
    MarkCurrent();
}

void MoveList::MarkCurrent() {
    for (int i = 0; i < list_->count(); ++i) {
        QFont font = list_->font();
        font.setBold(static_cast<std::size_t>(i) == current_);
        list_->item(i)->setFont(font);
    }
}

void MoveList::Show(const std::vector<MoveListRow>& rows, std::size_t current) {
    const bool same =
        rows.size() == rows_.size() && std::equal(rows.begin(), rows.end(), rows_.begin(),
                                                  [](const MoveListRow& a, const MoveListRow& b) {
                                                      return a.text == b.text && a.count == b.count;
                                                  });
    if (!same) {
        rows_ = rows;
        list_->clear();
        for (const MoveListRow& row : rows_) list_->addItem(QString::fromStdString(row.text));
    }
    current_ = current;
    MarkCurrent();
    // With `current` past the last row no line is bold and the list does not scroll. Selecting a
    // row here does not emit itemClicked, so Show never triggers plyChosen.
    if (current < rows_.size()) {
        list_->setCurrentRow(static_cast<int>(current));
        list_->scrollToItem(list_->item(static_cast<int>(current)));
    }
}

}  // namespace discora
