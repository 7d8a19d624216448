/*
 * Keeps a list's text and its split items in step.
 */
#include "store/wordlist.h"

#include "store/settingsvalues.h"

void TWordList::SetText(const QString& value)
{
    text = value;
    items = SettingsValues::SplitWords(value);
}
