#pragma once
// The shared routines of document and voucher screens on the active screen's command component:
// the questions before leaving or overwriting a changed record, the refusals of printing or
// deleting an unsaved one, the grid's row numbers and the quick-list limit hint.
#include "core/lib/OrtakBelgeIslemleri.h"

#include <QString>

class QTableView;
class TFrameKontrol;
class TcxGridColumn;
class TcxGridTableView;
class TdxCustomLayoutItem;

namespace BelgeEkranYardimcilari {

using OrtakBelgeIslemleri::AdresNormallestir;
using OrtakBelgeIslemleri::BakiyeFormatla;
using OrtakBelgeIslemleri::KasaLimitiUyarisi;
using OrtakBelgeIslemleri::KdvDahilTutar;
using OrtakBelgeIslemleri::KdvHaricTutar;
using OrtakBelgeIslemleri::MahalleKisalt;

// The record state of a command component (none: not saved, unchanged).
OrtakBelgeIslemleri::TKayitDurumu KayitDurumu(const TFrameKontrol* Kontrol);

// On the active screen's command component.
bool DegisiklikKayitsizUyari();
bool EskiKayitDegisiyorUyari();
bool YazdirmaKontrol(const TFrameKontrol* Kontrol);
bool SilmeKontrol(const TFrameKontrol* Kontrol);

// The record's 1-based place in the view's display order followed by "." (empty for a record the
// view does not show); and the same from an index.
void SatirNoGetir(const TcxGridColumn* Sutun, int KayitIndex, QString& Metin);
void SatirNoMetni(const TcxGridColumn* Sutun, int Index, QString& Metin);

// Shows the quick-list limit (setting 77) in the item's caption, or hides it without a limit.
void KayitSiniriIpucu(TdxCustomLayoutItem* Oge);

// Hooks two list screens call; they do nothing.
void BosGridIslemi1(const QString& FrameAdi, TcxGridTableView* Gorunum);
void BosGridIslemi2(const QString& FrameAdi, TcxGridTableView* Gorunum);

} // namespace BelgeEkranYardimcilari
