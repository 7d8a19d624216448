#pragma once

#include <QString>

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

private:
    // The text logind answers to a parameterless Manager method, or nothing when it does not answer.
    static std::optional<QString> Ask(const QString& method);
    static bool Allows(const QString& method);
};
