#pragma once
// A current-account code editor with a title label bound to the account list: the picker behind
// its button and the check of a typed code or title when the editor is validated.
#include "platform/types/Variant.h"

#include <QString>

class TcxCustomTextEdit;
class TcxLabel;

namespace CariSecimYardimcilari {

// The editor's button: the account list with the editor's text as the search; a chosen account's
// code goes into the editor and its title into the label (when given).
void CariKoduSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket);

// The editor's validation of DisplayValue: empty is valid (the label cleared); a code or title
// found (Turkish upper case) becomes the code with its title in the label; otherwise the list
// opens with the text, and cancelling it leaves the entry invalid without a message.
void CariKoduDogrula(Variant& DisplayValue, QString& ErrorText, bool& Error, TcxLabel* Etiket);

} // namespace CariSecimYardimcilari
