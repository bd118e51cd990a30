#include "platform/Sound.h"

#include "platform/WaveFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <map>
#include <utility>

namespace {

SoundHook& Hook()
{
    static SoundHook hook;
    return hook;
}

// Without a sound server Qt reports so on the console; the game is simply silent then.
QtMessageHandler previousHandler = nullptr;
void QuietAudioMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("PulseAudioService") || message.startsWith("No audio device") ||
        message.startsWith("QSoundEffect"))
        return;
    previousHandler(type, context, message);
}

// Qt feeds a playing effect from the event loop of the thread it belongs to, and the game's thread
// sleeps right after starting a sound; so the effects live on a thread of their own.
struct SoundThread {
    QThread thread;
    QObject* home = new QObject;                   // parent of the effects, living on the thread
    std::map<std::string, QSoundEffect*> effects;  // loaded once per file; nullptr: silence
};

SoundThread*& Sounds()
{
    static SoundThread* sounds = nullptr;
    return sounds;
}

// Qt's sample cache deadlocks at exit if a sound is still being loaded then, which happens when
// the program ends right after opening the game window; so loading is let finish first.
void FinishLoading(const SoundThread& sounds)
{
    constexpr int kLongestLoadMs = 2000;
    QDeadlineTimer deadline(kLongestLoadMs);
    const auto loading = [&] {
        return std::any_of(sounds.effects.begin(), sounds.effects.end(), [](const auto& entry) {
            return entry.second && entry.second->status() == QSoundEffect::Loading;
        });
    };
    while (loading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// With the Qt application the effects end on their own thread, and then the thread.
void StopSounds()
{
    SoundThread* sounds = std::exchange(Sounds(), nullptr);
    QMetaObject::invokeMethod(sounds->home, [sounds] { FinishLoading(*sounds); }, Qt::BlockingQueuedConnection);
    sounds->home->deleteLater();
    sounds->thread.quit();
    sounds->thread.wait();
    delete sounds;
}

SoundThread& StartedSounds()
{
    if (!Sounds()) {
        Sounds() = new SoundThread;
        Sounds()->home->moveToThread(&Sounds()->thread);
        Sounds()->thread.start();
        qAddPostRoutine(StopSounds);
    }
    return *Sounds();
}

QSoundEffect* EffectFor(const std::string& path)
{
    SoundThread& sounds = StartedSounds();
    auto found = sounds.effects.find(path);
    if (found != sounds.effects.end())
        return found->second;
    if (!IsPlayableWave(path))
        return sounds.effects[path] = nullptr;  // asked again, the answer stays silence
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(QuietAudioMessages);
    QSoundEffect* effect = nullptr;
    QMetaObject::invokeMethod(
        sounds.home,
        [&] {
            effect = new QSoundEffect(sounds.home);
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        },
        Qt::BlockingQueuedConnection);
    return sounds.effects[path] = effect;
}

}  // namespace

void SetSoundHook(SoundHook hook) { Hook() = std::move(hook); }

void PrepareSound(const std::string& path)
{
    if (!Hook())
        EffectFor(path);
}

bool sndPlaySoundA(const char* path, unsigned flags)
{
    (void)flags;  // always asynchronous and never a default sound: the only way the game plays
    if (Hook()) {
        Hook()(path);
        return true;
    }
    QSoundEffect* effect = EffectFor(path);
    if (!effect)
        return false;
    QMetaObject::invokeMethod(effect, &QSoundEffect::play);
    return true;
}
