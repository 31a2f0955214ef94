#pragma once
// The list of every stored file of the firm-year, filtered by the date each was added and the
// date of its owning document. The files' bytes are not read for the list; opening one reads it
// again by its id.
#include "modules/accounts/DosyaYonetimi.h"

namespace DosyaYonetimiListesi {

inline const QString EkranBasligi = QStringLiteral("DOSYALAR LİSTESİ");
inline const QString RaporAdi = QStringLiteral("Dosyalar Listesi Raporu");
inline const QString SilmeSecimMesaji = QStringLiteral("Silmek istediğiniz kaydı listeden seçiniz.");
inline const QString SilmeSorusuSonu = QStringLiteral("İsimli dosya silinecektir. Onaylıyormusunuz. ?");
inline const QString AcmaSecimMesaji = QStringLiteral("Dosya açmak için listeden bir dosya seçiniz..");
constexpr int ikDosyalar = 124;

struct TDosyaListeFiltresi {
    TDateTime Ekleme1, Ekleme2; // EKLEME_TARIHI; the empty date sets no bound
    TDateTime Belge1, Belge2;   // BELGE_TARIHI
};
QList<DosyaYonetimi::TDosyaKaydi> DosyaListesi(fb::Database& Db, const TDosyaListeFiltresi& Filtre);

// A file added from the general list: kind 124, no owner, number "DOSYA", dated today.
DosyaYonetimi::TDosyaKaydi YeniGenelDosya(TDateTime Bugun);

} // namespace DosyaYonetimiListesi
