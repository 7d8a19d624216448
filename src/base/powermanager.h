#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

// The system's power management: systemd-logind on the system bus (org.freedesktop.login1).
class TPowerManager
{
public:
    // Whether logind answers at all; log off goes through it.
    static bool Reachable();
    // Whether logind allows the action now, possibly after asking for authorisation.
    static bool CanPowerOff();
    static bool CanSuspend();
    static bool CanHibernate();

    // The actions, each asked of logind with the user's consent allowed for (polkit may ask for a password);
    // true when logind accepted the request. Log off ends the caller's session, else the user's graphical one.
    static bool LogOff();
    static bool PowerOff();
    static bool Suspend();
    static bool Hibernate();

private:
    // The text logind answers to a parameterless Manager method, or nothing when it does not answer.
    static std::optional<QString> Ask(const QString& method);
    static bool Allows(const QString& method);
    static bool Request(const QString& path, const QString& interface, const QString& method,
                        const QVariantList& arguments);
};
