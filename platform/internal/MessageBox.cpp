#include "platform/internal/MessageBox.h"

#include "platform/internal/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>

namespace {

// The box takes its final size only as it is shown; it is placed then, before it is on screen.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text, Ok, QApplication::activeWindow())
    {
        button(Ok)->setIcon(QIcon());
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centring_.Centre(*this);
    }

private:
    WindowManager::CentredByFrame centring_;
};

}  // namespace

void RunMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    CentredMessageBox box(icon, caption, text);
    box.exec();
}
