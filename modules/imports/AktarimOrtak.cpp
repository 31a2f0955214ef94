/*
 * Turns the rows of an import file into typed values and writes them to Firebird as card records.
 * The cell readers answer an empty or zero value for a missing or unreadable cell, so finding bad
 * rows is left to checks such as those of TKodDenetimi, which collects errors by row. KartlariYaz
 * drives the writing: a plain card joins the batch of TTopluYazim, which shares one transaction
 * and its statements among many cards, while a card with AcilisYazilir set is written inside the
 * transaction of Zincir.BelgeKaydet. The batch is committed by Bitir, which has to run before such
 * a card and at the end.
 */
#include "modules/imports/AktarimOrtak.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "import/DosyadanAktarim.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace AktarimOrtak {

std::vector<QList<Variant>> DosyaSatirlari(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi) {
    std::vector<QList<Variant>> r;
    DosyadanAktarim::DosyadanGrideAktar(Sablon, DosyaAdi, [&](const QList<Variant>& d) { r.push_back(d); });
    return r;
}

namespace {
// The bounds come first, so a column set to -1 or lying past the end of a short row reads as
// empty. The readers index d[i] only after this test.
bool Bos(const QList<Variant>& d, int i) {
    return i < 0 || i >= d.size() || d[i].isNullOrEmpty();
}
QString Kes(const QString& s, int Uzunluk) {
    return Uzunluk > 0 ? s.left(Uzunluk) : s;
}
// A workbook's whole number shows without ".0".
QString DegerMetni(const Variant& v) {
    if (v.isNumeric()) {
        const double x = v.toDouble();
        // Below 1e15 a double holds whole numbers exactly and the cast fits qint64. 120.0 gives
        // "120", while 12.5, larger numbers and NaN keep the variant's own text.
        if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 1e15) return QString::number(qint64(x));
    }
    return v.toString();
}
} // namespace

// Trimmed before it is cut, so leading blanks use up none of the width: "  ABC" cut to 2 gives
// "AB". HamMetin keeps the blanks and counts them.
QString Metin(const QList<Variant>& d, int i, int Uzunluk) {
    return Bos(d, i) ? QString() : Kes(DegerMetni(d[i]).trimmed(), Uzunluk);
}

QString HamMetin(const QList<Variant>& d, int i, int Uzunluk) {
    return Bos(d, i) ? QString() : Kes(DegerMetni(d[i]), Uzunluk);
}

double Sayi(const QList<Variant>& d, int i) {
    if (Bos(d, i)) return 0;
    if (d[i].isNumeric()) {
        const double x = d[i].toDouble();
        return std::isfinite(x) ? x : 0;
    }
    QString t = d[i].toString().trimmed().remove(u' ');
    // A comma marks the decimals and makes the dots thousands separators: "1.234,56" becomes
    // "1234.56". Without a comma a dot is the decimal point.
    if (t.contains(u',')) t = t.remove(u'.').replace(u',', u'.');
    bool tamam = false;
    const double x = t.toDouble(&tamam);
    return tamam && std::isfinite(x) ? x : 0;
}

int Tamsayi(const QList<Variant>& d, int i) {
    if (Bos(d, i)) return 0;
    if (d[i].isNumeric()) {
        const double x = d[i].toDouble();
        // A fraction is not rounded: 3.0 gives 3 but 3.5 gives 0. The bound keeps the cast within
        // int.
        return std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 2e9 ? int(x) : 0;
    }
    bool tamam = false;
    const int n = d[i].toString().trimmed().toInt(&tamam);
    return tamam ? n : 0;
}

TDateTime Tarih(const QList<Variant>& d, int i) {
    if (Bos(d, i)) return TDateTime();
    if (d[i].isDate()) return TDateTime(std::floor(d[i].toDateTime().value));
    if (d[i].isNumeric()) {
        const double x = d[i].toDouble();
        // The number is taken as a day count and its time of day dropped: 45000.75 becomes day
        // 45000. Zero and negative numbers give no date.
        return std::isfinite(x) && x > 0 && x < 2958466 ? TDateTime(std::floor(x)) : TDateTime();
    }
    const QString t = d[i].toString().trimmed();
    // The first format that fits wins, and with slashes the day comes before the month:
    // "03/04/2024" is 3 April.
    for (const char* bicim :
         {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd-MM-yyyy"}) {
        const QDate g = QDate::fromString(t, QString::fromLatin1(bicim));
        if (g.isValid()) return TDateTime::fromQDate(g);
    }
    return TDateTime();
}

bool TarihDolu(TDateTime t) {
    return !t.isEmpty() && t.value > 1;
}

// Kayit counts from 1, so the first record is advanced by 0 and the third by 2.
QString OtomatikKod(const QString& Baslangic, int Kayit) {
    return Donusumler::BelgeNoArttir(Baslangic.isEmpty() ? QStringLiteral("000001") : Baslangic, Kayit - 1);
}

// An empty code cell is numbered even when KodOtomatik is off. The number follows the record's
// place, not the count of empty cells before it.
QString KartKodu(const QList<Variant>& d, int Kayit, const TKartYuklemesi& Ayarlar) {
    const QString okunan = Metin(d, 0);
    return Ayarlar.KodOtomatik || okunan.isEmpty() ? OtomatikKod(Ayarlar.Baslangic, Kayit) : okunan.left(30);
}

TDateTime AcilisTarihi(int CalismaYili) {
    return TDateTime::fromQDate(QDate(CalismaYili, 1, 1));
}

QStringList HataMetinleri(const std::vector<TSatirHatasi>& Hatalar) {
    QStringList r;
    // The message is filled in last, so a "%1" inside it stays as it is.
    for (const TSatirHatasi& h : Hatalar)
        r << QStringLiteral("%1. satır: %2").arg(h.SatirNo).arg(h.Mesaj);
    return r;
}

namespace {

// An empty value is written as 0 in the number kinds and as Null in a date; text with a width goes
// in as an empty string.
void ParametreYaz(fb::Param* p, const TAlanTanimi& Tanim, const Variant& Deger) {
    switch (Tanim.Tur) {
    case atMetin: {
        const QString s = Deger.isNullOrEmpty() ? QString() : Deger.toString();
        // An empty memo stays Null rather than an empty blob of its own.
        if (Tanim.Genislik == 0 && s.isEmpty())
            p->Clear();
        else
            p->SetAsString(Tanim.Genislik > 0 ? s.left(Tanim.Genislik) : s);
        break;
    }
    case atTamsayi:
        p->SetAsInteger(Deger.isNullOrEmpty() ? 0 : Deger.toInt());
        break;
    case atPara:
        p->SetAsCurrency(Deger.isNullOrEmpty() ? Currency() : Deger.toCurrency());
        break;
    case atOndalik:
        p->SetAsDouble(Deger.isNullOrEmpty() ? 0 : Deger.toDouble());
        break;
    case atTarih: {
        const TDateTime t = Deger.isNullOrEmpty() ? TDateTime() : Deger.toDateTime();
        if (TarihDolu(t))
            p->SetAsDate(t);
        else
            p->Clear();
        break;
    }
    }
}

} // namespace

void ParametreYaz(fb::Statement& St, const TAlanTanimi& Tanim, const Variant& Deger) {
    ParametreYaz(St.ParamByName(QString::fromLatin1(Tanim.Alan)), Tanim, Deger);
}

// For KOD and AD this ends in "(KOD, AD) VALUES (:KOD, :AD)": the template holds the first colon
// and the join adds the others. The list must not be empty.
QString EklemeSQL(const QString& Tablo, const QStringList& Alanlar) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
        .arg(Tablo, Alanlar.join(QStringLiteral(", ")), Alanlar.join(QStringLiteral(", :")));
}

// The key has a parameter name of its own, so the key column may also be among the columns being
// set while the row is still found by the separate key value.
QString GuncellemeSQL(const QString& Tablo, const QStringList& Alanlar, const QString& Anahtar) {
    QStringList s;
    for (const QString& a : Alanlar)
        s << QStringLiteral("%1 = :%1").arg(a);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :ANAHTAR_KODU")
        .arg(Tablo, s.join(QStringLiteral(", ")), Anahtar);
}

QHash<QString, int> KodSayilari(fb::Database& Db, const QString& Tablo, const QString& Sutun) {
    QHash<QString, int> r;
    OrtakIslemler::SatirlariOku(Db, QStringLiteral("SELECT %1 FROM %2").arg(Sutun, Tablo), {},
                                [&r](fb::Statement& q) {
                                    if (q.Fields(0)->IsNull()) return;
                                    QString k = q.Fields(0)->AsString();
                                    // Fixed-width columns come back padded with blanks, which
                                    // would keep a code from matching the one read from the file.
                                    while (k.endsWith(u' '))
                                        k.chop(1);
                                    ++r[k];
                                });
    return r;
}

TTopluYazim::TTopluYazim(fb::Database& Db, int Parti) : fDb(Db), fParti(Parti) {}

// Cards already finished are committed even when an exception is passing through. Nothing may
// escape from here, as a throwing destructor would end the program.
TTopluYazim::~TTopluYazim() {
    try {
        Bitir();
    } catch (...) {
        // the transaction's own release rolls back what could not be committed
    }
}

// A savepoint around each card lets a failing one be undone alone. The earlier cards of the batch
// are then committed and the exception goes on to the caller.
void TTopluYazim::Yaz(const std::function<void(fb::Transaction& Tr)>& Kart) {
    if (!fTr) {
        fTr = std::make_unique<fb::Transaction>(&fDb);
        fTr->TRParams = fb::Transaction::WriteParams();
        fTr->StartTransaction();
    }
    const auto calistir = [this](const QString& Sql) {
        fb::Statement& st = Komut(Sql);
        st.ExecQuery();
        st.Close();
    };
    calistir(QStringLiteral("SAVEPOINT AKTARIM_KARTI"));
    try {
        Kart(*fTr);
    } catch (...) {
        // This has to precede Bitir, whose commit would otherwise store the half-written card.
        calistir(QStringLiteral("ROLLBACK TO SAVEPOINT AKTARIM_KARTI"));
        Bitir();
        throw;
    }
    calistir(QStringLiteral("RELEASE SAVEPOINT AKTARIM_KARTI ONLY"));
    // With fParti at 50 the 50th card commits, and the 51st opens a new transaction.
    if (++fAdet >= fParti) Bitir();
}

// The statement is bound to the current transaction, so the reference holds only until Bitir.
fb::Statement& TTopluYazim::Komut(const QString& Sql) {
    std::shared_ptr<fb::Statement>& st = fKomutlar[Sql];
    if (!st) {
        st = std::make_shared<fb::Statement>(&fDb, fTr.get());
        st->SetSQL(Sql);
    }
    return *st;
}

namespace {

QString KartSQL(const TKartTablosu& Tablo, bool Yeni, const QList<QPair<TAlanTanimi, Variant>>& Alanlar) {
    QStringList adlar;
    for (const auto& a : Alanlar)
        adlar << QString::fromLatin1(a.first.Alan);
    return Yeni ? EklemeSQL(Tablo.Tablo, adlar) : GuncellemeSQL(Tablo.Tablo, adlar, Tablo.Anahtar);
}

} // namespace

// Finds the statement by table and column names without building the SQL text for every card. The
// same columns in another order count as a different statement.
fb::Statement& TTopluYazim::KartKomutu(const TKartTablosu& Tablo, bool Yeni,
                                       const QList<QPair<TAlanTanimi, Variant>>& Alanlar) {
    const auto ayni = [&](const TKartKomutu& k) {
        // The table is compared by address and the column names are kept as pointers, so both must
        // stay alive until Bitir.
        if (k.Tablo != &Tablo || k.Yeni != Yeni || k.Alanlar.size() != size_t(Alanlar.size())) return false;
        for (qsizetype i = 0; i < Alanlar.size(); ++i)
            if (std::strcmp(k.Alanlar[size_t(i)], Alanlar[i].first.Alan) != 0) return false;
        return true;
    };
    for (const TKartKomutu& k : fKartKomutlari)
        if (ayni(k)) return *k.St;
    TKartKomutu k{&Tablo, Yeni, {}, &Komut(KartSQL(Tablo, Yeni, Alanlar))};
    for (const auto& a : Alanlar)
        k.Alanlar.push_back(a.first.Alan);
    fKartKomutlari.push_back(std::move(k));
    return *fKartKomutlari.back().St;
}

// The order matters: the card entries point to the statements, and the statements are bound to the
// transaction. With no transaction open there is nothing to commit, so repeated calls do no harm.
void TTopluYazim::Bitir() {
    fKartKomutlari.clear();
    fKomutlar.clear();
    if (fTr && fTr->InTransaction()) fTr->Commit();
    fTr.reset();
    fAdet = 0;
}

// With Toplu given, the statement runs on the batch's transaction and Tr is not used, so the two
// must be the same. Kod serves only an update; an insert needs its code among Alanlar.
void KartKaydiYaz(fb::Database& Db, fb::Transaction& Tr, const TKartTablosu& Tablo, const QString& Kod,
                  bool Yeni, const QList<QPair<TAlanTanimi, Variant>>& Alanlar, TTopluYazim* Toplu) {
    std::unique_ptr<fb::Statement> kendi;
    if (!Toplu) {
        kendi = std::make_unique<fb::Statement>(&Db, &Tr);
        kendi->SetSQL(KartSQL(Tablo, Yeni, Alanlar));
    }
    fb::Statement& st = Toplu ? Toplu->KartKomutu(Tablo, Yeni, Alanlar) : *kendi;
    if (!Yeni) st.ParamByName(QStringLiteral("ANAHTAR_KODU"))->SetAsString(Kod);
    // The statement's parameters are the columns in their order (the key after them): each is
    // taken by its place when it bears the column's name, else by the name.
    const int n = st.ParamCount();
    for (qsizetype i = 0; i < Alanlar.size(); ++i) {
        const TAlanTanimi& t = Alanlar[i].first;
        fb::Param* p = i < n ? st.Params(int(i)) : nullptr;
        if (!p || p->Name() != QLatin1String(t.Alan)) p = st.ParamByName(QString::fromLatin1(t.Alan));
        ParametreYaz(p, t, Alanlar[i].second);
    }
    st.ExecQuery();
    // Closed so that a statement shared by the batch can run again for the next card.
    st.Close();
}

// The existing codes are counted once, here; later checks see the table as it was at this moment.
TKodDenetimi::TKodDenetimi(fb::Database& Db, const TKartTablosu& Tablo, std::vector<TSatirHatasi>& Hatalar)
    : fMevcut(KodSayilari(Db, Tablo.Tablo, Tablo.Anahtar)), fTur(Tablo.Tur), fGenislik(Tablo.KodGenisligi),
      fHatalar(Hatalar) {}

bool TKodDenetimi::YeniKod(int SatirNo, const QString& Kod) {
    if (Kod.isEmpty()) {
        Hata(SatirNo, fTur.left(1).toUpper() + fTur.mid(1) + QStringLiteral(" kodu boş."));
        return false;
    }
    // A code that is too long is reported but still answers true, so the caller can go on with the
    // row's other checks.
    if (Kod.size() > fGenislik)
        Hata(SatirNo, QStringLiteral("\"%1\" %2 kodu %3 karakterden uzun.").arg(Kod, fTur).arg(fGenislik));
    return true;
}

void TKodDenetimi::YeniKodTekrari(int SatirNo, const QString& Kod) {
    // The first row keeps the code: with the same one on rows 3, 7 and 9, both 7 and 9 are
    // reported against 3.
    if (fYeniKodlar.contains(Kod))
        Hata(SatirNo, QStringLiteral("\"%1\" %2 kodu dosyada %3. satırda da var.")
                          .arg(Kod, fTur)
                          .arg(fYeniKodlar.value(Kod)));
    else
        fYeniKodlar.insert(Kod, SatirNo);
    if (fMevcut.contains(Kod))
        Hata(SatirNo, QStringLiteral("\"%1\" %2 kodu dosya okunduktan sonra tanımlanmış.").arg(Kod, fTur));
}

void TKodDenetimi::MevcutKod(int SatirNo, const QString& Kod) {
    // A code not in the table counts as 0 and passes here; only one borne by two or more cards is
    // reported.
    if (fMevcut.value(Kod) > 1)
        Hata(SatirNo,
             QStringLiteral("\"%1\" %2 kodu %3 %2 kartında var; hangisinin güncelleneceği belli değil.")
                 .arg(Kod, fTur)
                 .arg(fMevcut.value(Kod)));
}

// For three rows the progress calls are (0,3), (1,3), (2,3) and a closing (3,3) whose answer is
// ignored. A false before row i leaves the rows before it written.
bool SirayleYaz(int Toplam, const TIlerleme& Ilerleme, const std::function<void(int Sira)>& Yaz) {
    for (int i = 0; i < Toplam; ++i) {
        if (Ilerleme && !Ilerleme(i, Toplam)) return false;
        Yaz(i);
    }
    if (Ilerleme) Ilerleme(Toplam, Toplam);
    return true;
}

TKartAktarimSonucu KartlariYaz(fb::Database& Db, OrtakIslemler::TBelgeZinciri& Zincir, int Toplam,
                               const TIlerleme& Ilerleme,
                               const std::function<bool(int Sira, TKartYazimi& Yazim)>& Kart) {
    TKartAktarimSonucu sonuc;
    TTopluYazim toplu(Db);
    for (int i = 0; i < Toplam; ++i) {
        if (Ilerleme && !Ilerleme(i, Toplam)) {
            // Stopping keeps the cards written so far.
            toplu.Bitir();
            sonuc.Durduruldu = true;
            return sonuc;
        }
        TKartYazimi y;
        // A card that answers false is skipped and counted nowhere.
        if (!Kart(i, y)) continue;
        if (y.AcilisYazilir) {
            // The batch is committed first, because its open changes would be invisible to the
            // transaction in which BelgeKaydet runs this card's steps.
            toplu.Bitir();
            OrtakIslemler::TBelgeKaydi b = y.Acilis();
            // The null batch makes the steps use the transaction they are handed. Capturing y by
            // reference relies on BelgeKaydet running them before this turn of the loop ends.
            b.IcAdimlar = [&y](fb::Transaction& Tr, int IslemID) { y.KartAdimlari(Tr, IslemID, nullptr); };
            Zincir.BelgeKaydet(b);
            ++sonuc.Acilis;
        } else {
            toplu.Yaz([&](fb::Transaction& Tr) { y.KartAdimlari(Tr, 0, &toplu); });
        }
        ++(y.Yeni ? sonuc.Eklenen : sonuc.Guncellenen);
    }
    // Commits the last, partly filled batch here, where a failure reaches the caller; the
    // destructor would swallow it.
    toplu.Bitir();
    if (Ilerleme) Ilerleme(Toplam, Toplam);
    return sonuc;
}

} // namespace AktarimOrtak
