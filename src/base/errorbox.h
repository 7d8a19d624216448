#pragma once

#include <QString>

#include <functional>

// The error box of the user interface, reached from code that includes no widget. The window road sets
// the handler at start-up; without one the text goes to the diagnostic output.
namespace ErrorBox {

using THandler = std::function<void(const QString& text)>;

void SetHandler(THandler handler);
void Show(const QString& text);

} // namespace ErrorBox
