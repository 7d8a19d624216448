/*
 * Passes error text to one shared handler, or to the Qt warning log while none is set.
 */
#include "base/errorbox.h"

#include <QDebug>

namespace {

ErrorBox::THandler& Handler()
{
    static ErrorBox::THandler handler;
    return handler;
}

} // namespace

void ErrorBox::SetHandler(THandler handler)
{
    Handler() = std::move(handler);
}

void ErrorBox::Show(const QString& text)
{
    if (Handler())
        Handler()(text);
    else
        qWarning().noquote() << text;
}
