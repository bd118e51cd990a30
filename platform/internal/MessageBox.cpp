#include "platform/internal/MessageBox.h"

#include "platform/internal/DrawnCaptionBar.h"
#include "platform/internal/ProgramWindows.h"
#include "platform/internal/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>

namespace {

// Besides the caption, a caption bar may hold the window's icon and the minimise, maximise and
// close boxes; each, with its gap, takes about twice the height of the caption's line. A bar that
// centres its caption (Qt's own on Wayland, GNOME's) keeps the room of the three boxes on either
// side of it.
constexpr int kBoxesBesideCaption = 3;
constexpr int kControlWidthInLines = 2;

// Captions are drawn in bold on many desktops, and the window manager's font is unknown to us.
int WidthForCaption(const QWidget& box, const QString& caption)
{
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) +
           2 * kBoxesBesideCaption * kControlWidthInLines * metrics.height();
}

// The box takes its final size only as it is shown; it is placed then, before it is on screen.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text, Ok, QApplication::activeWindow())
    {
        button(Ok)->setIcon(QIcon());
        if (DrawnCaptionBar::Drawn()) {
            setWindowFlags(DrawnCaptionBar::FlagsFor(windowFlags()));
            setContentsMargins(DrawnCaptionBar::Room());
            DrawnCaptionBar::Add(*this);
        }
        if (icon == NoIcon)
            CentreContents();
        // the buttons' row spans the box, so the box grows with it and the text keeps its column
        auto* buttons = findChild<QDialogButtonBox*>();
        const QMargins margins = layout()->contentsMargins();
        buttons->setMinimumWidth(WidthForCaption(*this, caption) - margins.left() - margins.right());
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        WindowManager::BeforeShowing(*this);
        // brought back after a minimise, it stays where the window manager puts it back
        if (!placed_)
            centring_.Centre(*this);
        placed_ = true;
    }

    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        ProgramWindows::Changed(*this, *event);
    }

private:
    // Without an icon the text needs no indent beside it: it stands in the middle of the box's
    // width, the button under it.
    void CentreContents()
    {
        auto* grid = static_cast<QGridLayout*>(layout());
        auto* text = findChild<QLabel*>("qt_msgbox_label");
        grid->removeWidget(text);
        grid->addWidget(text, 0, 0, 1, grid->columnCount(), Qt::AlignHCenter);
        findChild<QDialogButtonBox*>()->setCenterButtons(true);
    }

    WindowManager::CentredByFrame centring_;
    bool placed_ = false;
};

}  // namespace

void RunMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    CentredMessageBox box(icon, caption, text);
    box.exec();
}
