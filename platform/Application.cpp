#include "platform/Application.h"

#include "platform/internal/QtBridge.h"

#include <QApplication>
#include <QMessageBox>

TApplication* Application = nullptr;

namespace {
// The program reads no command line; Qt only needs a program name.
int argumentCount = 1;
char programName[] = "pipokichi";
char* arguments[] = {programName, nullptr};
}  // namespace

struct TApplication::NativeApplication {
    QApplication application{argumentCount, arguments};
};

TApplication::TApplication()
{
    if (!QApplication::instance())
        ownApp_ = std::make_unique<NativeApplication>();
    Application = this;
}

TApplication::~TApplication()
{
    while (!forms_.empty())
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setStyle("Fusion");                // the same look on every desktop
    QApplication::setQuitOnLastWindowClosed(false);  // the main window's closing ends the loop
    InstallFontSubstitutes();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::HandleEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("unexpected error"));
    }
}

void TApplication::ShowException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, ToQString(Title), QString::fromUtf8(error.what()),
                    QMessageBox::Ok);
    box.exec();
}

void TApplication::MessageBox(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), QMessageBox::Ok);
    box.exec();
}

std::string TApplication::ExeName() const { return FromQString(QApplication::applicationFilePath()); }

std::string ExtractFilePath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
