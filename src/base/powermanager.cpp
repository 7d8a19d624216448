#include "base/powermanager.h"

#include <QDBusConnection>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

// logind answers at once; a hung service must not freeze the window for the D-Bus default of 25 s.
constexpr int CallTimeoutMs = 3000;

const QString Service = u"org.freedesktop.login1"_s;
const QString ManagerPath = u"/org/freedesktop/login1"_s;
const QString ManagerInterface = u"org.freedesktop.login1.Manager"_s;

} // namespace

std::optional<QString> TPowerManager::Ask(const QString& method)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface, method);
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

bool TPowerManager::Request(const QString& path, const QString& interface, const QString& method,
                            const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call, QDBus::Block, CallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// The argument of the Manager's actions is "interactive": polkit may ask the user to authorise.
bool TPowerManager::PowerOff()
{
    return Request(ManagerPath, ManagerInterface, u"PowerOff"_s, {true});
}

bool TPowerManager::Suspend()
{
    return Request(ManagerPath, ManagerInterface, u"Suspend"_s, {true});
}

bool TPowerManager::Hibernate()
{
    return Request(ManagerPath, ManagerInterface, u"Hibernate"_s, {true});
}

// "auto" names the caller's session, or the user's graphical session when the caller runs outside one.
bool TPowerManager::LogOff()
{
    return Request(u"/org/freedesktop/login1/session/auto"_s, u"org.freedesktop.login1.Session"_s,
                   u"Terminate"_s, {});
}
