#include "base/powermanager.h"

#include <QDBusConnection>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

// logind answers at once; a hung service must not freeze the window for the D-Bus default of 25 s.
constexpr int CallTimeoutMs = 3000;

} // namespace

std::optional<QString> TPowerManager::Ask(const QString& method)
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                                       u"org.freedesktop.login1.Manager"_s, method);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariant answer = reply.arguments().constFirst();
    if (answer.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return answer.toString();
}

bool TPowerManager::Allows(const QString& method)
{
    // "challenge" means allowed once the user authorises it; "no" and "na" mean not allowed.
    const std::optional<QString> answer = Ask(method);
    return answer == u"yes"_s || answer == u"challenge"_s;
}

bool TPowerManager::Reachable()
{
    return Ask(u"CanPowerOff"_s).has_value();
}

bool TPowerManager::CanPowerOff()
{
    return Allows(u"CanPowerOff"_s);
}

bool TPowerManager::CanSuspend()
{
    return Allows(u"CanSuspend"_s);
}

bool TPowerManager::CanHibernate()
{
    return Allows(u"CanHibernate"_s);
}
