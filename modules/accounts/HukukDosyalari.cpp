/*
 * Stores legal case files and their events, and keeps one agenda entry per file in step with the
 * events that ask for a reminder. A file and its events, attachments and agenda entry are tied
 * together by IslemID, not by the row's ID, so that number is given before the first save and kept
 * afterwards. Each change runs in one TYazma transaction which is also handed to the agenda calls,
 * so rows and agenda are committed or rolled back together. Reads use a TOkuma scope of their own,
 * except where a change must see its own uncommitted rows. KonuBasligi and GelenAciklama prepare
 * the texts that the caller passes on to OlayKaydet and OlaySil.
 */
#include "modules/accounts/HukukDosyalari.h"

#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "modules/documents/Ajanda.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace HukukDosyalari {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

using namespace AlanOkuma;
// An empty date is stored as NULL, so it comes back as "no date" and not as some day.
void Tarih(fb::Param* p, TDateTime t) {
    if (t.isEmpty())
        p->Clear();
    else
        p->SetAsDate(t);
}

// A write transaction of its own: committed by Onayla, rolled back when left without it.
struct TYazma : OrtakIslemler::TSorguKapsami::TYazma {
    explicit TYazma(fb::Database& Db)
        : OrtakIslemler::TSorguKapsami::TYazma(Db, OrtakIslemler::KayitIslemiParametreleri(30000)) {}
};

// The order is a contract: DosyaAlanlariniOku reads these columns by position, so a column added
// or moved here must be added or moved there too, and bound in DosyaKaydet. The separator must be
// exactly a comma and one space, because YazmaSql and the list query split on it.
const char* const kDosyaAlanlari =
    "ISLEM_ID, CARI_KODU, AVUKATIMIZ_CARIKOD, DOSYA_TURU, DURUM, DAVACI, ESASNO_YIL, ESASNO_NO, KONUSU, "
    "ACIKLAMALAR, MAHKEME_ADI, ACILIS_TARIHI, TEBLIG_TARIHI, AVUKAT_KARSI_TARAF, AVUKAT_TELEFON, "
    "AVUKAT_EPOSTA, TUTAR, AVUKATLIK_UCRETI, MASRAF_TOPLAMI, SON_KARAR_TARIHI, SON_KARAR_NUMARASI, "
    "SON_KARAR_OZETI, SONUC";

// The statement that writes a row of Tablo's Alanlar (", " between them): its update by :ID, or its
// insert returning the new ID.
QString YazmaSql(const QString& Tablo, const QString& Alanlar, bool Guncelle) {
    // For the columns "A, B" of table T this gives "INSERT INTO T (A, B) VALUES (:A, :B) RETURNING
    // ID" or "UPDATE T SET A = :A, B = :B WHERE ID = :ID". Parameters carry the column names, and
    // :ID exists only in the update, so callers bind it only then.
    const QStringList alanlar = Alanlar.split(QStringLiteral(", "));
    if (!Guncelle)
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3) RETURNING ID")
            .arg(Tablo, Alanlar, alanlar.join(QStringLiteral(", :")));
    QStringList atama;
    for (const QString& a : alanlar)
        atama << a + QStringLiteral(" = :") + a;
    return QStringLiteral("UPDATE %1 SET %2 WHERE ID = :ID").arg(Tablo, atama.join(QStringLiteral(", ")));
}

// Reads the columns of kDosyaAlanlari from index i onwards: 1 when only the ID stands before them,
// 4 in the list query. The record's own ID is left to the caller.
void DosyaAlanlariniOku(fb::Statement& q, int i, THukukDosyasiKaydi& k) {
    k.IslemID = Tamsayi(q.Fields(i++));
    k.CariKodu = Metin(q.Fields(i++));
    k.AvukatimizCariKod = Metin(q.Fields(i++));
    k.DosyaTuru = Tamsayi(q.Fields(i++));
    k.Durum = Tamsayi(q.Fields(i++));
    k.Davaci = Tamsayi(q.Fields(i++));
    k.EsasNoYil = Tamsayi(q.Fields(i++));
    k.EsasNoNo = Metin(q.Fields(i++));
    k.Konusu = Metin(q.Fields(i++));
    k.Aciklamalar = Metin(q.Fields(i++));
    k.MahkemeAdi = Metin(q.Fields(i++));
    k.AcilisTarihi = Gun(q.Fields(i++));
    k.TebligTarihi = Gun(q.Fields(i++));
    k.AvukatKarsiTaraf = Metin(q.Fields(i++));
    k.AvukatTelefon = Metin(q.Fields(i++));
    k.AvukatEposta = Metin(q.Fields(i++));
    k.Tutar = Para(q.Fields(i++));
    k.AvukatlikUcreti = Para(q.Fields(i++));
    k.MasrafToplami = Para(q.Fields(i++));
    k.SonKararTarihi = Gun(q.Fields(i++));
    k.SonKararNumarasi = Metin(q.Fields(i++));
    k.SonKararOzeti = Metin(q.Fields(i++));
    k.Sonuc = Tamsayi(q.Fields(i++));
}

QString SaatMetni(TDateTime Saat) {
    if (Saat.isEmpty()) return QString();
    const double kesir = Saat.value - std::floor(Saat.value);
    // The fraction of the day is rounded to whole minutes, as a time such as 14:30 (870 minutes)
    // may be stored a hair below its value. The remainder handles the end of the day: 23:59:40
    // rounds to 1440 minutes and becomes 00:00, where hour 24 would be an invalid QTime with an
    // empty text.
    const int dakika = int(std::lround(kesir * 24 * 60)) % (24 * 60);
    return QTime(dakika / 60, dakika % 60).toString(QStringLiteral("hh:mm"));
}

// The file's agenda entry from one reminder event (in Tr).
void AjandaYaz(fb::Database& Db, fb::Transaction& Tr, const THukukOlayi& Olay, const QString& KonuBasligi_,
               const QString& GelenAciklama_) {
    const QString tur = SecenekMetni(OlayTurleri(), Olay.OlayTuru);
    const QString baslik = KonuBasligi_ + QLatin1Char(' ') + tur + QLatin1Char(' ') +
                           Olay.Tarih.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString mesaj = GelenAciklama_ + QLatin1Char('\r') + tur + QLatin1Char('\r') + Olay.Aciklamalar;
    // The lead time reaches the agenda in the words it reads ("15 dakika").
    const QString sure = QStringLiteral("%1 dakika").arg(HatirlatmaDakikasi(Olay.HatirlatmaZamani));
    // Tr is passed along so that the entry belongs to the caller's transaction and vanishes with
    // it if a later step fails.
    OrtakIslemler::HukukAjandaKaydiYaz(Db, SaatMetni(Olay.VadeSaati), Olay.IslemID, sure, Olay.VadeTarihi,
                                       mesaj, baslik, &Tr);
}

// Kosul goes into the SQL as it stands and must contain :DEGER, so it has to be a fixed text of
// the code, with the value passed separately. The rows come in ascending ID; OlayKaydet and
// OlaySil rely on this when they search backwards for the latest reminder. Running in the caller's
// transaction, it also sees changes not yet committed there.
std::vector<THukukOlayi> Olaylar(fb::Database& Db, fb::Transaction& Tr, const QString& Kosul, int Deger) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT ID, ISLEM_ID, OLAY_TURU, TARIH, ACIKLAMALAR, VADE_TARIHI, VADE_SAATI, "
                            "HATIRLATMA, HATIRLATMA_ZAMANI, OLAY_YERI, ILGILI_KISI, TUTAR FROM "
                            "CARI_HUKUK_OLAYLAR WHERE ") +
             Kosul + QStringLiteral(" ORDER BY ID"));
    q.ParamByName(QStringLiteral("DEGER"))->SetAsInteger(Deger);
    q.ExecQuery();
    std::vector<THukukOlayi> r;
    for (; !q.Eof(); q.Next()) {
        THukukOlayi o;
        o.ID = Tamsayi(q.Fields(0));
        o.IslemID = Tamsayi(q.Fields(1));
        o.OlayTuru = Tamsayi(q.Fields(2));
        o.Tarih = Gun(q.Fields(3));
        o.Aciklamalar = Metin(q.Fields(4));
        o.VadeTarihi = Gun(q.Fields(5));
        o.VadeSaati = Zaman(q.Fields(6));
        // Trimmed and compared without case, so a padded or lower-case flag still counts as set;
        // NULL or other text means no reminder.
        o.Hatirlatma = Metin(q.Fields(7)).trimmed().compare(u"T", Qt::CaseInsensitive) == 0;
        o.HatirlatmaZamani = Metin(q.Fields(8));
        o.OlayYeri = Metin(q.Fields(9));
        o.IlgiliKisi = Metin(q.Fields(10));
        o.Tutar = Para(q.Fields(11));
        r.push_back(o);
    }
    q.Close();
    return r;
}

} // namespace

// The numbers are what DOSYA_TURU stores, so an entry may be reworded or moved but not renumbered.
// They are not positions: 99 stands sixth.
const std::vector<TSecenek>& DosyaTurleri() {
    static const std::vector<TSecenek> s = {{0, u"İhtarname"},   {1, u"ÇEK Takibi"}, {2, u"SENET Takibi"},
                                            {3, u"CARİ Takibi"}, {4, u"Hak İhlali"}, {99, u"Diğer"}};
    return s;
}
const std::vector<TSecenek>& DosyaDurumlari() {
    static const std::vector<TSecenek> s = {{0, u"Devam Ediyor"}, {1, u"Sonuçlandı"}};
    return s;
}
const std::vector<TSecenek>& Davacilar() {
    static const std::vector<TSecenek> s = {{0, u"Firmamız"}, {1, u"Karşı Firma"}};
    return s;
}
const std::vector<TSecenek>& Sonuclar() {
    static const std::vector<TSecenek> s = {
        {0, u"Devam Ediyor"}, {1, u"Kaybettik"}, {2, u"Kazandık"}, {3, u"Kısmen Kazandık"}};
    return s;
}
const std::vector<TSecenek>& OlayTurleri() {
    static const std::vector<TSecenek> s = {{0, u"Giden İhtar"}, {1, u"Gelen İhtar"},
                                            {2, u"Giden Evrak"}, {3, u"Gelen Evrak"},
                                            {4, u"Tahsilat"},    {5, u"Ödeme"},
                                            {6, u"İcra"},        {7, u"Haciz"},
                                            {8, u"Duruşma"},     {9, u"Av. Emenat Ödesi"},
                                            {10, u"İstihbarat"}, {11, u"Masraf"},
                                            {99, u"Diğer"}};
    return s;
}
QString SecenekMetni(const std::vector<TSecenek>& Liste, int Deger) {
    // Searches by value because the lists have gaps; a value that is not listed gives an empty
    // text, which simply leaves a hole in the agenda titles.
    for (const TSecenek& s : Liste)
        if (s.Deger == Deger) return QString::fromUtf16(s.Metin);
    return {};
}

// HATIRLATMA_ZAMANI stores these words themselves, so changing one makes HatirlatmaDakikasi miss
// the events already saved with it.
const QStringList& HatirlatmaSecenekleri() {
    static const QStringList s = {QStringLiteral("Zamanında"),   QStringLiteral("15 Dk Önce"),
                                  QStringLiteral("30 Dk Önce"),  QStringLiteral("1 Saat Önce"),
                                  QStringLiteral("2 Saat Önce"), QStringLiteral("3 Saat Önce"),
                                  QStringLiteral("1 Gün Önce"),  QStringLiteral("2 Gün Önce"),
                                  QStringLiteral("3 Gün Önce"),  QStringLiteral("1 Hafta Önce")};
    return s;
}
int HatirlatmaDakikasi(const QString& Secenek) {
    // Runs parallel to HatirlatmaSecenekleri, entry by entry: "2 Gün Önce" is at index 7 and gives
    // 2880 minutes. Both lists must keep the same length and order. An unknown or empty text
    // counts as 0, the same as "Zamanında".
    static const int dakikalar[] = {0, 15, 30, 60, 120, 180, 1440, 2880, 4320, 10080};
    const qsizetype i = HatirlatmaSecenekleri().indexOf(Secenek.trimmed());
    return i < 0 ? 0 : dakikalar[i];
}

THukukDosyasiKaydi YeniDosya(TDateTime Bugun) {
    THukukDosyasiKaydi k;
    k.AcilisTarihi = DateTimeUtils::DateOf(Bugun);
    k.EsasNoYil = QDate::currentDate().year();
    return k;
}

THukukOlayi YeniOlay(int IslemID, TDateTime Bugun) {
    THukukOlayi o;
    o.IslemID = IslemID;
    o.Tarih = o.VadeTarihi = DateTimeUtils::DateOf(Bugun);
    o.HatirlatmaZamani = HatirlatmaSecenekleri().first();
    return o;
}

// Gives the caption of the first missing field, or an empty text when the record may be saved.
// DosyaKaydet does not ask for it, so the caller has to do so first.
QString EksikAlan(const THukukDosyasiKaydi& Kayit) {
    if (Kayit.CariKodu.trimmed().isEmpty()) return QStringLiteral("Cari Hesap");
    if (Kayit.AcilisTarihi.isEmpty()) return QStringLiteral("Açılış Tarihi");
    return {};
}

int DosyaKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, THukukDosyasiKaydi& Kayit) {
    // Works on a copy, so that a failed save leaves the caller's record without an ID or number
    // that was never stored.
    THukukDosyasiKaydi k = Kayit;
    // A file that already has a number keeps it, since its events, attachments and agenda entry
    // are found through it.
    if (k.IslemID < 1) k.IslemID = Sayac.Yeni_Islem_ID();
    TYazma y(Db);
    fb::Statement q(&Db, &y.Tr);
    q.SetSQL(YazmaSql(QStringLiteral("CARI_HUKUK_DOSYA"), QString::fromLatin1(kDosyaAlanlari), k.ID > 0));
    if (k.ID > 0) q.ParamByName(QStringLiteral("ID"))->SetAsInteger(k.ID);
    auto p = [&](const char* a) { return q.ParamByName(QString::fromLatin1(a)); };
    p("ISLEM_ID")->SetAsInteger(k.IslemID);
    p("CARI_KODU")->SetAsString(k.CariKodu.trimmed());
    p("AVUKATIMIZ_CARIKOD")->SetAsString(k.AvukatimizCariKod.trimmed());
    p("DOSYA_TURU")->SetAsInteger(k.DosyaTuru);
    p("DURUM")->SetAsInteger(k.Durum);
    p("DAVACI")->SetAsInteger(k.Davaci);
    // No year is stored as NULL, which the list query turns into an empty text before the slash.
    if (k.EsasNoYil > 0)
        p("ESASNO_YIL")->SetAsInteger(k.EsasNoYil);
    else
        p("ESASNO_YIL")->Clear();
    p("ESASNO_NO")->SetAsString(k.EsasNoNo);
    p("KONUSU")->SetAsString(k.Konusu);
    p("ACIKLAMALAR")->SetAsString(k.Aciklamalar);
    p("MAHKEME_ADI")->SetAsString(k.MahkemeAdi);
    Tarih(p("ACILIS_TARIHI"), k.AcilisTarihi);
    Tarih(p("TEBLIG_TARIHI"), k.TebligTarihi);
    p("AVUKAT_KARSI_TARAF")->SetAsString(k.AvukatKarsiTaraf);
    p("AVUKAT_TELEFON")->SetAsString(k.AvukatTelefon);
    p("AVUKAT_EPOSTA")->SetAsString(k.AvukatEposta);
    p("TUTAR")->SetAsCurrency(k.Tutar);
    p("AVUKATLIK_UCRETI")->SetAsCurrency(k.AvukatlikUcreti);
    p("MASRAF_TOPLAMI")->SetAsCurrency(k.MasrafToplami);
    Tarih(p("SON_KARAR_TARIHI"), k.SonKararTarihi);
    p("SON_KARAR_NUMARASI")->SetAsString(k.SonKararNumarasi);
    p("SON_KARAR_OZETI")->SetAsString(k.SonKararOzeti);
    p("SONUC")->SetAsInteger(k.Sonuc);
    q.ExecQuery();
    if (k.ID > 0) {
        // An update that hits no row means the file has been deleted meanwhile. The exception
        // leaves before Onayla, so the transaction is rolled back.
        if (q.RowsAffected() < 1) throw Exception(QStringLiteral("Hukuk dosyası bulunamadı."));
    } else {
        // The insert hands back its new key through RETURNING, as the only field of the result.
        k.ID = q.Fields(0)->AsInteger();
    }
    q.Close();
    y.Onayla();
    // Only now, after the commit, does the caller's record take over the new ID and IslemID.
    Kayit = k;
    return k.ID;
}

bool DosyaOku(fb::Database& Db, int ID, THukukDosyasiKaydi& Kayit) {
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    q.SetSQL(QStringLiteral("SELECT ID, %1 FROM CARI_HUKUK_DOSYA WHERE ID = :ID")
                 .arg(QLatin1String(kDosyaAlanlari)));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    const bool var = !q.Eof();
    // The record is reset and filled only when the row exists; otherwise the caller's Kayit stays
    // as it was.
    if (var) {
        Kayit = {};
        Kayit.ID = q.Fields(0)->AsInteger();
        DosyaAlanlariniOku(q, 1, Kayit);
    }
    q.Close();
    return var;
}

bool DosyaSil(fb::Database& Db, int ID) {
    THukukDosyasiKaydi k;
    // The file is read first because its IslemID is needed to find the dependent rows, and it is
    // gone once the row is deleted.
    if (!DosyaOku(Db, ID, k)) return false;
    TYazma y(Db);
    auto komut = [&](const char* Sql, int Deger) {
        fb::Statement q(&Db, &y.Tr);
        q.SetSQL(QString::fromLatin1(Sql));
        q.ParamByName(QStringLiteral("DEGER"))->SetAsInteger(Deger);
        q.ExecQuery();
        return q.RowsAffected();
    };
    const int64_t silinen = komut("DELETE FROM CARI_HUKUK_DOSYA WHERE ID = :DEGER", ID);
    // Without a real number there is nothing to follow: deleting by 0 could hit rows that belong
    // to no file or to another one.
    if (k.IslemID > 0) {
        komut("DELETE FROM CARI_HUKUK_OLAYLAR WHERE ISLEM_ID = :DEGER", k.IslemID);
        fb::Statement q(&Db, &y.Tr);
        // The attachments are matched by kind and number together, so rows of another kind with
        // the same number stay.
        q.SetSQL(QStringLiteral("DELETE FROM DOSYALAR WHERE ISLEM_TURU = :TUR AND ISLEM_ID = :ID"));
        q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(ikHukukDosyasi);
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(k.IslemID);
        q.ExecQuery();
        OrtakIslemler::AjandaKaydiniSil(Db, k.IslemID, OrtakIslemler::akHukuk, &y.Tr);
    }
    y.Onayla();
    // False here means that the file disappeared between the reading above and this delete.
    return silinen > 0;
}

QString KonuBasligi(const QString& CariUnvani, const THukukDosyasiKaydi& Kayit) {
    // An account name longer than 50 characters is cut; type 3, year 2024 and number 15 then add "
    // CARİ Takibi 2024 15".
    return CariUnvani.left(50) + QLatin1Char(' ') + SecenekMetni(DosyaTurleri(), Kayit.DosyaTuru) +
           QLatin1Char(' ') + QString::number(Kayit.EsasNoYil) + QLatin1Char(' ') + Kayit.EsasNoNo;
}

QString GelenAciklama(const THukukDosyasiKaydi& Kayit) {
    return SecenekMetni(DosyaTurleri(), Kayit.DosyaTuru) + QLatin1Char(' ') +
           QString::number(Kayit.EsasNoYil) + QLatin1Char(' ') + Kayit.EsasNoNo +
           QStringLiteral(" Esas Nolu Hukuk Dosyası ") + QLatin1Char('\r') + Kayit.Konusu;
}

std::vector<THukukOlayi> OlaylariListele(fb::Database& Db, int IslemID) {
    TOkuma o(Db);
    return Olaylar(Db, o.Tr, QStringLiteral("ISLEM_ID = :DEGER"), IslemID);
}

int OlayKaydet(fb::Database& Db, THukukOlayi& Olay, const QString& KonuBasligi_,
               const QString& GelenAciklama_) {
    TYazma y(Db);
    // An edited event that carried the file's reminder and no longer does hands it back.
    bool hatirlatmaKalkti = false;
    // The old flag must be read before the update overwrites it. A new event has no earlier state,
    // and one that still wants its reminder writes the entry anew below.
    if (Olay.ID > 0 && !Olay.Hatirlatma) {
        const std::vector<THukukOlayi> eski = Olaylar(Db, y.Tr, QStringLiteral("ID = :DEGER"), Olay.ID);
        hatirlatmaKalkti = !eski.empty() && eski.front().Hatirlatma;
    }
    fb::Statement q(&Db, &y.Tr);
    const QString alanlar =
        QStringLiteral("ISLEM_ID, OLAY_TURU, TARIH, ACIKLAMALAR, VADE_TARIHI, VADE_SAATI, "
                       "HATIRLATMA, HATIRLATMA_ZAMANI, OLAY_YERI, ILGILI_KISI, TUTAR");
    q.SetSQL(YazmaSql(QStringLiteral("CARI_HUKUK_OLAYLAR"), alanlar, Olay.ID > 0));
    if (Olay.ID > 0) q.ParamByName(QStringLiteral("ID"))->SetAsInteger(Olay.ID);
    auto p = [&](const char* a) { return q.ParamByName(QString::fromLatin1(a)); };
    p("ISLEM_ID")->SetAsInteger(Olay.IslemID);
    p("OLAY_TURU")->SetAsInteger(Olay.OlayTuru);
    Tarih(p("TARIH"), Olay.Tarih);
    p("ACIKLAMALAR")->SetAsString(Olay.Aciklamalar);
    Tarih(p("VADE_TARIHI"), Olay.VadeTarihi);
    if (Olay.VadeSaati.isEmpty())
        p("VADE_SAATI")->Clear();
    else
        p("VADE_SAATI")->SetAsTime(Olay.VadeSaati);
    p("HATIRLATMA")->SetAsString(Olay.Hatirlatma ? QStringLiteral("T") : QStringLiteral("F"));
    p("HATIRLATMA_ZAMANI")->SetAsString(Olay.HatirlatmaZamani);
    // Longer texts are shortened here, for the stored row only; the caller's Olay keeps the full
    // text.
    p("OLAY_YERI")->SetAsString(Olay.OlayYeri.left(50));
    p("ILGILI_KISI")->SetAsString(Olay.IlgiliKisi.left(30));
    p("TUTAR")->SetAsCurrency(Olay.Tutar);
    q.ExecQuery();
    int id = Olay.ID;
    if (Olay.ID > 0) {
        if (q.RowsAffected() < 1) throw Exception(QStringLiteral("Hukuk olayı bulunamadı."));
    } else {
        id = q.Fields(0)->AsInteger();
    }
    q.Close();
    // The file has a single agenda entry, so the event saved last with a reminder is the one that
    // provides it.
    if (Olay.Hatirlatma && Olay.IslemID > 0) AjandaYaz(Db, y.Tr, Olay, KonuBasligi_, GelenAciklama_);
    if (hatirlatmaKalkti && Olay.IslemID > 0) {
        OrtakIslemler::AjandaKaydiniSil(Db, Olay.IslemID, OrtakIslemler::akHukuk, &y.Tr);
        // Read again after the update and in the same transaction, so the edited event already
        // counts as having no reminder. From the end, the highest ID that still has one takes
        // over: with events 5, 7 and 9 all set and 9 switched off, the entry is rewritten from 7.
        // If none is left, the file stays without an entry.
        const std::vector<THukukOlayi> kalan =
            Olaylar(Db, y.Tr, QStringLiteral("ISLEM_ID = :DEGER"), Olay.IslemID);
        for (auto it = kalan.rbegin(); it != kalan.rend(); ++it)
            if (it->Hatirlatma) {
                AjandaYaz(Db, y.Tr, *it, KonuBasligi_, GelenAciklama_);
                break;
            }
    }
    y.Onayla();
    // Set after the commit, so a failed insert leaves the event marked as new and it can be saved
    // again.
    Olay.ID = id;
    return id;
}

bool OlaySil(fb::Database& Db, int OlayID, const QString& KonuBasligi_, const QString& GelenAciklama_) {
    TYazma y(Db);
    const std::vector<THukukOlayi> olay = Olaylar(Db, y.Tr, QStringLiteral("ID = :DEGER"), OlayID);
    // Leaving without Onayla ends the transaction with nothing written.
    if (olay.empty()) return false;
    // The number and the reminder flag come from the copy read above, which outlives the deleted
    // row.
    const int islemID = olay.front().IslemID;
    {
        fb::Statement q(&Db, &y.Tr);
        q.SetSQL(QStringLiteral("DELETE FROM CARI_HUKUK_OLAYLAR WHERE ID = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(OlayID);
        q.ExecQuery();
    }
    // An event without a reminder did not provide the agenda entry, so deleting it leaves the
    // entry alone. Otherwise the entry is removed and passed to the latest remaining event with a
    // reminder, as in OlayKaydet; the deleted row no longer shows up in this transaction.
    if (islemID > 0 && olay.front().Hatirlatma) {
        OrtakIslemler::AjandaKaydiniSil(Db, islemID, OrtakIslemler::akHukuk, &y.Tr);
        const std::vector<THukukOlayi> kalan =
            Olaylar(Db, y.Tr, QStringLiteral("ISLEM_ID = :DEGER"), islemID);
        for (auto it = kalan.rbegin(); it != kalan.rend(); ++it)
            if (it->Hatirlatma) {
                AjandaYaz(Db, y.Tr, *it, KonuBasligi_, GelenAciklama_);
                break;
            }
    }
    y.Onayla();
    return true;
}

std::vector<THukukListeSatiri> HukukDosyalariListesi(fb::Database& Db, const THukukListeFiltresi& Filtre) {
    OrtakIslemler::TSorguKosullari k;
    // A negative value means no filter. Zero is a real choice, such as "Firmamız" or "Devam
    // Ediyor", so the tests must not treat it as empty.
    if (Filtre.Davaci >= 0)
        k.Ekle(QStringLiteral("H.DAVACI = :DAVACI"), QStringLiteral("DAVACI"), Variant(Filtre.Davaci));
    if (Filtre.Durum >= 0)
        k.Ekle(QStringLiteral("H.DURUM = :DURUM"), QStringLiteral("DURUM"), Variant(Filtre.Durum));
    if (Filtre.Sonuc >= 0)
        k.Ekle(QStringLiteral("H.SONUC = :SONUC"), QStringLiteral("SONUC"), Variant(Filtre.Sonuc));
    QStringList alanlar;
    // The prefix is needed because CARI is joined twice and column names could otherwise be
    // ambiguous.
    for (const QString& a : QString::fromLatin1(kDosyaAlanlari).split(QStringLiteral(", ")))
        alanlar << QStringLiteral("H.") + a;
    TOkuma o(Db);
    fb::Statement q(&Db, &o.Tr);
    // Left joins keep files whose account or lawyer code finds no CARI row; the name is then NULL.
    // Joining text with NULL gives NULL in SQL, hence the COALESCE: year 2024 and number 15 read
    // "2024/15", and without a year "/15".
    q.SetSQL(QStringLiteral(
                 "SELECT C.UNVANI, AVK.UNVANI, COALESCE(CAST(H.ESASNO_YIL AS VARCHAR(11)), '') || '/' || "
                 "COALESCE(H.ESASNO_NO, ''), H.ID, %1 FROM CARI_HUKUK_DOSYA H LEFT JOIN CARI C ON "
                 "C.KODU = H.CARI_KODU LEFT JOIN CARI AVK ON AVK.KODU = H.AVUKATIMIZ_CARIKOD%2 ORDER "
                 "BY H.ID")
                 .arg(alanlar.join(QStringLiteral(", ")), k.Where()));
    // The values can be bound only once the SQL with their parameters is set; Where() supplied the
    // names and Yaz fills them.
    k.Yaz(q);
    q.ExecQuery();
    std::vector<THukukListeSatiri> r;
    for (; !q.Eof(); q.Next()) {
        THukukListeSatiri s;
        s.CariUnvani = Metin(q.Fields(0));
        s.AvukatUnvani = Metin(q.Fields(1));
        s.EsasNo = Metin(q.Fields(2));
        s.Kayit.ID = q.Fields(3)->AsInteger();
        // Three texts and the ID come first in the select, so the file's columns start at index 4;
        // another column put before them moves this number.
        DosyaAlanlariniOku(q, 4, s.Kayit);
        r.push_back(s);
    }
    q.Close();
    return r;
}

} // namespace HukukDosyalari
