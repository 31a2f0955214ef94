#pragma once
// Law files kept with current accounts (CARI_HUKUK_DOSYA), their dated events
// (CARI_HUKUK_OLAYLAR) with an optional agenda reminder, and the list of files. A file takes its
// owner id (ISLEM_ID) from the document counter at its first save; its events, attachments
// (DOSYALAR kind 136) and its one agenda entry hang on that id. Saving an event writes its
// reminder in the same transaction; deleting a file removes its events, attachments and reminder
// together.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}

namespace HukukDosyalari {

constexpr int ikHukukDosyasi = 136;
inline const QString DosyaBasligi = QStringLiteral("HUKUK DOSYASI");
inline const QString OlayBasligi = QStringLiteral("HUKUK OLAY EKLE");
inline const QString ListeBasligi = QStringLiteral("HUKUK DOSYALARI LİSTESİ");
inline const QString ListeRaporAdi = QStringLiteral("Hukuk Dosyaları Listesi");
inline const QString SilmeSorusu =
    QStringLiteral("Ekrandaki hukuk dosyası tamamen silinecektir. Onaylıyor musunuz?");
inline const QString EkIcinKayitMesaji =
    QStringLiteral("Ek eklemek için dosyanın kayıt edilmesi gerekmektedir...");

struct THukukDosyasiKaydi {
    int ID = 0;      // 0: not stored yet
    int IslemID = 0; // given at the first save
    QString CariKodu, AvukatimizCariKod;
    int DosyaTuru = 0, Durum = 0, Davaci = 0, EsasNoYil = 0, Sonuc = 0;
    QString EsasNoNo, Konusu, Aciklamalar, MahkemeAdi;
    TDateTime AcilisTarihi, TebligTarihi;
    QString AvukatKarsiTaraf, AvukatTelefon, AvukatEposta;
    Currency Tutar, AvukatlikUcreti, MasrafToplami;
    TDateTime SonKararTarihi;
    QString SonKararNumarasi, SonKararOzeti;
};

struct THukukOlayi {
    int ID = 0;
    int IslemID = 0;
    int OlayTuru = 0;
    TDateTime Tarih;
    QString Aciklamalar;
    TDateTime VadeTarihi;
    TDateTime VadeSaati; // time of day
    bool Hatirlatma = false;
    QString HatirlatmaZamani;
    QString OlayYeri, IlgiliKisi;
    Currency Tutar;
};

// The value lists of the editors, in list order (value, text).
struct TSecenek {
    int Deger;
    const char16_t* Metin;
};
const std::vector<TSecenek>& DosyaTurleri();
const std::vector<TSecenek>& DosyaDurumlari();
const std::vector<TSecenek>& Davacilar();
const std::vector<TSecenek>& Sonuclar();
// One list of event kinds for the dialog and the grid alike.
const std::vector<TSecenek>& OlayTurleri();
QString SecenekMetni(const std::vector<TSecenek>& Liste, int Deger);
// The reminder's lead times in list order, and the minutes each stands for.
const QStringList& HatirlatmaSecenekleri();
int HatirlatmaDakikasi(const QString& Secenek);

// A new file's defaults: opening date today, case year this year, everything else 0.
THukukDosyasiKaydi YeniDosya(TDateTime Bugun);
// A new event's defaults: date and deadline today, kind 0, "Zamanında".
THukukOlayi YeniOlay(int IslemID, TDateTime Bugun);

// The missing required caption ("Cari Hesap", "Açılış Tarihi"); empty when the file may be saved.
QString EksikAlan(const THukukDosyasiKaydi& Kayit);
// Stores the file; a file without an owner id gets one from the counter first. Returns the id.
int DosyaKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, THukukDosyasiKaydi& Kayit);
bool DosyaOku(fb::Database& Db, int ID, THukukDosyasiKaydi& Kayit);
// Deletes the file with its events, its attachments and its agenda entry in one transaction.
bool DosyaSil(fb::Database& Db, int ID);

// The agenda's caption and text prefixes of a file's events.
QString KonuBasligi(const QString& CariUnvani, const THukukDosyasiKaydi& Kayit);
QString GelenAciklama(const THukukDosyasiKaydi& Kayit);

std::vector<THukukOlayi> OlaylariListele(fb::Database& Db, int IslemID);
// Stores the event; with its reminder set, the file's agenda entry is written again from it in
// the same transaction. Returns the event's id.
int OlayKaydet(fb::Database& Db, THukukOlayi& Olay, const QString& KonuBasligi, const QString& GelenAciklama);
// Deletes the event; the file's agenda entry goes with it and is written again from the latest
// remaining reminder event, if any, in the same transaction.
bool OlaySil(fb::Database& Db, int OlayID, const QString& KonuBasligi, const QString& GelenAciklama);

struct THukukListeFiltresi {
    int Davaci = -1, Sonuc = -1, Durum = 0; // -1: all
};
struct THukukListeSatiri {
    THukukDosyasiKaydi Kayit;
    QString CariUnvani, AvukatUnvani, EsasNo;
};
std::vector<THukukListeSatiri> HukukDosyalariListesi(fb::Database& Db, const THukukListeFiltresi& Filtre);

} // namespace HukukDosyalari
