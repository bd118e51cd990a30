#include "platform/Application.h"

#include "platform/internal/LateMaps.h"
#include "platform/internal/LostWindows.h"
#include "platform/internal/MessageBox.h"
#include "platform/internal/Native.h"
#include "platform/internal/PlatformChoice.h"
#include "platform/internal/QtBridge.h"
#include "platform/internal/TerminalText.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

TApplication* Application = nullptr;

namespace {
// The program reads no command line; Qt needs a program name, and the platform when the layer
// chooses it. Qt keeps these for as long as it runs.
int argumentCount = 1;
char programName[] = "pipokichi";
char platformOption[] = "-platform";
std::string platformName;
char* arguments[] = {programName, nullptr, nullptr, nullptr};

void ChoosePlatform()
{
    platformName = ChosenPlatform();
    if (!platformName.empty()) {
        arguments[argumentCount++] = platformOption;
        arguments[argumentCount++] = platformName.data();
    }
}

// When no display can be opened, Qt's platform plugin gives up with a fatal message that tells
// the user to reinstall and then aborts, leaving a core file. That failure path is Qt's own for
// every platform (no X server, a refused connection, no Wayland compositor), so it is where the
// program tells it plainly instead and ends with a status of its own. Qt's other messages of
// the start are held meanwhile and passed on once the application object stands.
constexpr int kNoDisplayStatus = 1;
constexpr char kNoDisplayLine[] =
    "ピポ吉: 画面（ディスプレイ）を開けないので起動できません。"
    " The game needs a graphical display (X11 or Wayland) and could not open one.\n";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// A platform plugin that is not installed is no missing display: the line names the plugin, the
// package that brings it where we know it, and keeps Qt's own words.
constexpr char kPluginNotFound[] = "Could not find the Qt platform plugin \"";

// Qt's words may quote the environment or a file (a plugin asked for, a folder's name): they go
// out escaped, so that nothing in them acts on the terminal or breaks the line.
QString Shown(const QString& text) { return QString::fromLatin1(ShownOnTerminal(text.toStdString())); }

void ShowQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fprintf(stderr, "%s\n",
                 ShownOnTerminal(qFormatLogMessage(type, context, message).toStdString()).c_str());
}

QString PackageOf(const QString& plugin)
{
    return plugin.startsWith(u"wayland") ? QStringLiteral(" (install qt6-wayland)") : QString();
}

// Empty when each platform tried was there, and so the display is what is missing.
QString MissingPluginLine()
{
    QStringList missing, reasons;
    for (const HeldMessage& held : heldMessages) {
        if (!held.text.startsWith(QLatin1String(kPluginNotFound)))
            continue;
        const QString plugin = held.text.section(u'"', 1, 1);
        missing << QStringLiteral("The Qt platform plugin \"%1\" is missing%2.")
                       .arg(Shown(plugin), PackageOf(plugin));
        reasons << Shown(held.text);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("ピポ吉: 画面を開くための部品が入っていないので起動できません。 %1 Qt says: %2\n")
        .arg(missing.join(u' '), reasons.join(u"; "));
}

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QString missingPlugin = MissingPluginLine();
        std::fputs(missingPlugin.isEmpty() ? kNoDisplayLine : missingPlugin.toUtf8().constData(), stderr);
        std::_Exit(kNoDisplayStatus);
    }
    heldMessages.push_back({type, context.category, message});
}

std::unique_ptr<QApplication> StartQt()
{
    ChoosePlatform();
    qInstallMessageHandler(StartMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(ShowQtMessage);
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    return application;
}

}  // namespace

struct TApplication::NativeApplication {
    std::unique_ptr<QApplication> application = StartQt();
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
    QApplication::setDesktopFileName(PIPO_APP_ID);   // the menu entry whose icon the windows get
    InstallFontSubstitutes();
    LostWindows::Watch();
    LateMaps::Watch();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

namespace {

// Once the window's first paint has been handled, which puts it on the screen, hands the works
// to the message loop one at a time: each in a turn of its own, so that the window's input and
// painting (its activation, a click) go between them.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::vector<std::function<void()>> works)
        : QObject(&window), works_(std::move(works))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            RunNextLater();
        }
        return false;
    }

private:
    void RunNextLater()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                Application->HandleEvent(works_[next_++]);
                if (next_ < works_.size())
                    RunNextLater();
                else
                    deleteLater();
            },
            Qt::QueuedConnection);
    }

    std::vector<std::function<void()>> works_;
    std::size_t next_ = 0;
};

}  // namespace

void TApplication::AfterMainFormShown(std::function<void()> work) { afterShown_.push_back(std::move(work)); }

void TApplication::Run()
{
    if (!mainForm_)
        return;
    if (!afterShown_.empty())
        new FirstPaintWatch(*WidgetOf(*mainForm_), std::exchange(afterShown_, {}));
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
    RunMessageBox(QMessageBox::Critical, ToQString(Title), QString::fromUtf8(error.what()));
}

void TApplication::MessageBox(const std::string& text, const std::string& caption)
{
    RunMessageBox(QMessageBox::NoIcon, ToQString(caption), ToQString(text));
}

// The kernel's link to the running file, read as the bytes it holds: a folder whose name is no
// valid text keeps its name. Should the link be unreadable, the link's own path stands in, so
// that files sought beside the executable are sought in /proc/self/, never in the current folder.
// A process runs one file all its life, so the link is read once, not at each game window.
std::string TApplication::ExeName() const
{
    static const std::string name = [] {
        const std::filesystem::path link = "/proc/self/exe";
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(link, error);
        return error ? link.native() : target.native();
    }();
    return name;
}

std::string ExtractFilePath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
