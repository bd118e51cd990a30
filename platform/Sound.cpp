#include "platform/Sound.h"

#include "platform/WaveFile.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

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

// Effects are loaded once per file and live as long as the Qt application does.
QSoundEffect* EffectFor(const std::string& path)
{
    static std::map<std::string, QSoundEffect*> effects;
    auto found = effects.find(path);
    if (found != effects.end())
        return found->second;
    if (!IsPlayableWave(path))
        return effects[path] = nullptr;  // asked again, the answer stays silence
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(QuietAudioMessages);
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    return effects[path] = effect;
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
    effect->play();
    return true;
}
