#pragma once
// Opening the document behind a grid row: the screen that edits its kind, found by class name in
// the module registry, is made once (its single instance), shown in the work area and told to load
// the document through its command component's open handler.
#include <QString>
#include <functional>

class TcxGridTableView;

namespace BelgeAcici {

// Nothing for an id below 1, a view without a focused row, a kind above 134 or without a screen,
// or a screen class no wing has registered. TabloKodu matters for opening-value rows only.
void SatirBelgesiniAc(int IslemID, int IslemKodu, TcxGridTableView* Gorunum, int TabloKodu = 0);
// The same for a caller that has checked its focused row itself.
void BelgeyiAc(int IslemID, int IslemKodu, int TabloKodu = 0);
// A kind whose screen is a modal dialog rather than a work-area screen: the wing that owns the dialog
// sets how it opens one document (by id) under the class name the document kinds give, at its
// registration; BelgeyiAc then hands such documents to it. An empty opener removes it. The opener
// answers true when the user saved the document (an id below 1 asks for a new one).
using TDiyalogAcici = std::function<bool(int IslemID)>;
void DiyalogAciciAyarla(const QString& SinifAdi, TDiyalogAcici Acici);
// Opens the document in the dialog set for the class; false when none is set or nothing was saved.
bool DiyalogAc(const QString& SinifAdi, int IslemID);
// A telephone order (kind 17) of the focused row opens in the telemarketing desk's order screen.
void TeleMarketSiparisiAc(int IslemID, int IslemKodu, TcxGridTableView* Gorunum);

} // namespace BelgeAcici
