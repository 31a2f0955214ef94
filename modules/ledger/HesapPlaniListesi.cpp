/*
 * Lists, searches, checks and edits the chart of accounts. The listing is read from HESAPPLANI and
 * sorted in memory so that an account comes right before its sub-accounts; row kinds and the
 * removal of unwanted rows depend on that order. Look-ups go through Var and single-row writes
 * through Yaz, each call with its own transaction object, and nothing is kept between calls.
 * HesapDenetle and HesapAdiOku can also read UYEHESAPPLANI, while the writes go to HESAPPLANI
 * alone.
 */
#include "modules/ledger/HesapPlaniListesi.h"

#include "core/lib/MurvaCevirmeler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/ledger/HesapKodlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>

namespace HesapPlaniListesi {

namespace {

// A row of "SELECT ID, KOD, ADI FROM HESAPPLANI".
THesapSatiri HesapSatiri(fb::Statement& q) {
    // Reads by position, so every query passed through here must select ID, KOD and ADI in that
    // order.
    return {q.Fields(0)->AsInteger(), AlanOkuma::Metin(q.Fields(1)), AlanOkuma::Metin(q.Fields(2))};
}

bool Var(fb::Database& Db, const QString& Sql, const QString& Kod) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(Sql);
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    const bool var = !q.Eof();
    return var;
}

int Yaz(fb::Database& Db, const QString& Sql, const QString& Kod, const QString& Adi) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    // A null Adi marks a statement without an :ADI parameter, as in HesapSil. Text that is empty
    // but not null is still bound.
    if (!Adi.isNull()) q.ParamByName(QStringLiteral("ADI"))->SetAsString(Adi);
    q.ExecQuery();
    const int n = int(q.RowsAffected());
    yazma.Onayla();
    return n;
}

QString Kes(const QString& Kod) {
    // Cut first and trimmed afterwards, so a cut that falls just behind a blank leaves no blank at
    // the end of the code.
    return Kod.left(HesapKodlari::HesapKoduUzunlugu).trimmed();
}

} // namespace

// One following row is enough, because in sorted order a sub-account comes directly after its
// parent. "100" before "100 01" is hsAnaHesap, "100 01" before "100 01 001" is hsUstHesap, and
// "100 01" before "100 02" is hsMuavin.
THesapSatirTuru HesapPlaniSatirTuru(const QString& Kod, const QString& SonrakiKod) {
    const QString c = Kod.trimmed(), n = SonrakiKod.trimmed();
    if (n.isEmpty() || !HesapKodlari::AltHesapMi(n, c)) return hsMuavin;
    return c.size() == 3 ? hsAnaHesap : hsUstHesap;
}

QString HesapAdiMetni(const QString& Kod, const QString& Adi, bool KullaniciGirisiYapildi) {
    if (!KullaniciGirisiYapildi) return Adi.trimmed();
    const QString kod = Kod.trimmed();
    const int parca = int(kod.split(u' ', Qt::SkipEmptyParts).size());
    // Ten blanks for each level below the first: "100" is not indented, "100 01 001" gets 20. The
    // max keeps a blank code, which has no parts, from giving a negative count.
    return QString(10 * std::max(0, parca - 1), u' ') + kod + QStringLiteral("  -  ") + Adi.trimmed();
}

QList<THesapSatiri> HesapPlaniListele(fb::Database& Db, const QString& Aranan,
                                      const Kitaplik::THesapPlaniHesaplari& Hesaplar,
                                      bool KullaniciGirisiYapildi) {
    QList<THesapSatiri> l;
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed());
    QString sql = QStringLiteral("SELECT ID, KOD, ADI FROM HESAPPLANI");
    if (!metin.isEmpty())
        sql += QStringLiteral(" WHERE UPPER(KOD) CONTAINING :pKOD OR UPPER(ADI) CONTAINING :pKOD");
    const auto bagla = [&metin](fb::Statement& q) {
        if (!metin.isEmpty()) q.ParamByName(QStringLiteral("pKOD"))->SetAsString(metin);
    };
    OrtakIslemler::SatirlariOku(Db, sql, bagla, [&l](fb::Statement& q) { l.append(HesapSatiri(q)); });
    // A blank sorts before every digit, so each account stands right above its sub-accounts.
    std::stable_sort(l.begin(), l.end(), [](const THesapSatiri& a, const THesapSatiri& b) {
        return HesapKodlari::HesapKoduOnce(a.Kod.trimmed(), b.Kod.trimmed());
    });
    // From the last row up, so that each row's level is judged against the next row as listed.
    for (int i = int(l.size()) - 1; i >= 0; --i) {
        // Without KullaniciGirisiYapildi only the deepest accounts stay. With 100, 100 01 and 100
        // 01 001, the last row is kept, 100 01 goes because of it, and 100 is then judged against
        // 100 01 001 and goes too. Going upwards also leaves the indexes still to be visited
        // unchanged by removeAt.
        const QString sonraki = i + 1 < l.size() ? l[i + 1].Kod : QString();
        if (!Kitaplik::HesapKoduUygunMu(l[i].Kod, Hesaplar) ||
            (!KullaniciGirisiYapildi && HesapPlaniSatirTuru(l[i].Kod, sonraki) != hsMuavin))
            l.removeAt(i);
    }
    return l;
}

// Returns a row index, or -1 when nothing fits. Empty text selects the first row but leaves
// Bulundu false; a match on a shortened prefix sets it true.
int HesapKodunaKonumlan(const QList<THesapSatiri>& Satirlar, const QString& Metin, bool* Bulundu) {
    if (Bulundu) *Bulundu = false;
    QString t = MurvaCevirmeler::MetniBuyut(Metin.trimmed());
    if (t.isEmpty()) return Satirlar.isEmpty() ? -1 : 0;
    auto bul = [&](auto uyar) {
        for (int i = int(Satirlar.size()) - 1; i >= 0; --i)
            if (uyar(MurvaCevirmeler::MetniBuyut(Satirlar[i].Kod.trimmed()))) return i;
        return -1;
    };
    // An exact code wins; otherwise the text loses its last character until some code begins with
    // it. With rows 100, 100 01 and 120, "100 05" is shortened to "100 0" and finds 100 01. The
    // search runs from the end, so the last matching row is taken.
    int i = bul([&](const QString& k) { return k == t; });
    while (i < 0 && !t.isEmpty()) {
        i = bul([&](const QString& k) { return k.startsWith(t); });
        if (i < 0) t.chop(1);
    }
    if (Bulundu) *Bulundu = i >= 0;
    return i;
}

QString MuavinSeciniz() {
    return QStringLiteral("Lütfen muavin hesap seçiniz.");
}

QString HesapMevcutMetni(const QString& Kod) {
    return Kod + QStringLiteral(" hesabı zaten mevcut. Lütfen farklı bir hesap kodu deneyiniz.");
}

QString KodTanimliMetni() {
    return QStringLiteral(
        "Belirttiğiniz hesap kodu daha önceden tanımlanmıştır. Lütfen farklı bir kod yazınız.");
}

QString UstHesapTanimsizMetni() {
    return QStringLiteral("Belirttiğiniz hesap kodunun üst hesabı tanımlanmamıştır. Lütfen kontrol ediniz.");
}

THesapHatasi HesapDenetle(fb::Database& Db, const QString& Tablo, bool Yeni, const QString& Kod,
                          const QString& Adi) {
    const QString tablo = Tablo == QLatin1String("UYEHESAPPLANI") ? Tablo : QStringLiteral("HESAPPLANI");
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) return hhKodBos;
    if (Adi.trimmed().isEmpty()) return hhAdBos;
    // An existing account needs only a code and a name; the duplicate and parent checks are for
    // new ones.
    if (!Yeni) return hhYok;
    const QString sql = QStringLiteral("SELECT FIRST 1 ID FROM %1 WHERE KOD = :KOD").arg(tablo);
    if (Var(Db, sql, kod)) return hhKodVar;
    // Only the nearest parent is asked for: "100 01 001" needs "100 01". A code of one level has
    // no parent and passes.
    const QString ust = HesapKodlari::UstHesapKodu(kod);
    if (!ust.isEmpty() && !Var(Db, sql, ust)) return hhUstHesapYok;
    return hhYok;
}

bool HesapAdiOku(fb::Database& Db, const QString& Tablo, const QString& Kod, QString& Adi) {
    // Only the two chart tables: the name is never typed text.
    const QString tablo = Tablo == QLatin1String("UYEHESAPPLANI") ? Tablo : QStringLiteral("HESAPPLANI");
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ADI FROM %1 WHERE KOD = ?").arg(tablo));
    q.Params(0)->SetAsString(Kod);
    q.ExecQuery();
    const bool var = !q.Eof();
    if (var) Adi = AlanOkuma::KirpikMetin(q.Fields(0));
    return var;
}

bool HesapEkle(fb::Database& Db, const QString& Kod, const QString& Adi) {
    const QString kod = Kes(Kod);
    if (kod.isEmpty() || Var(Db, QStringLiteral("SELECT FIRST 1 ID FROM HESAPPLANI WHERE KOD = :KOD"), kod))
        return false;
    return Yaz(Db, QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"), kod,
               Adi.left(HesapKodlari::HesapAdiUzunlugu)) > 0;
}

bool HesapAdiniDegistir(fb::Database& Db, const QString& Kod, const QString& Adi) {
    // True only when a row was updated, so an unknown code gives false.
    return Yaz(Db, QStringLiteral("UPDATE HESAPPLANI SET ADI = :ADI WHERE KOD = :KOD"), Kes(Kod),
               Adi.left(HesapKodlari::HesapAdiUzunlugu)) > 0;
}

QString SilmeRetMetni(TSilmeSonucu Sonuc, const QString& Kod) {
    if (Sonuc == ssAltHesapVar)
        return u'"' + Kod +
               QStringLiteral("\" kodlu hesabın alt hesapları vardır.\nÖncelikle alt hesaplarını siliniz.");
    if (Sonuc == ssFisSatiriVar)
        return u'"' + Kod +
               QStringLiteral("\" kodlu hesap muhasebe fişlerinde kullanılmıştır.\nBu hesap silinemez.");
    return {};
}

TSilmeSonucu HesapSil(fb::Database& Db, const QString& Kod) {
    const QString kod = Kod.trimmed();
    // The blank after the code keeps the search to real sub-accounts: "100 " finds "100 01" but
    // not "1000".
    if (Var(Db, QStringLiteral("SELECT FIRST 1 ID FROM HESAPPLANI WHERE KOD STARTING WITH :KOD"),
            HesapKodlari::AltHesapOneki(kod)))
        return ssAltHesapVar;
    if (Var(Db, QStringLiteral("SELECT FIRST 1 ID FROM MUHFISI WHERE HESAP_KODU = :KOD"), kod))
        return ssFisSatiriVar;
    // The row count is not used, so ssSilindi also comes back when no account had this code.
    Yaz(Db, QStringLiteral("DELETE FROM HESAPPLANI WHERE KOD = :KOD"), kod, QString());
    return ssSilindi;
}

// Deletes nothing; ssSilindi here means that neither check found an obstacle. Voucher lines are
// asked first, so an account that has both voucher lines and sub-accounts gives ssFisSatiriVar,
// where HesapSil gives ssAltHesapVar.
TSilmeSonucu SilmeEngeli(fb::Database& Db, const QString& Kod) {
    const QString kod = Kod.trimmed();
    if (Var(Db, QStringLiteral("SELECT FIRST 1 ID FROM MUHFISI WHERE HESAP_KODU = :KOD"), kod))
        return ssFisSatiriVar;
    if (Var(Db, QStringLiteral("SELECT FIRST 1 ID FROM HESAPPLANI WHERE KOD STARTING WITH :KOD"),
            HesapKodlari::AltHesapOneki(kod)))
        return ssAltHesapVar;
    return ssSilindi;
}

QList<THesapSatiri> TumHesaplar(fb::Database& Db) {
    QList<THesapSatiri> l;
    // Sorted by the database, whose collation decides the order, and not by HesapKoduOnce as in
    // HesapPlaniListele.
    OrtakIslemler::SatirlariOku(Db, QStringLiteral("SELECT ID, KOD, ADI FROM HESAPPLANI ORDER BY KOD"), {},
                                [&l](fb::Statement& q) { l.append(HesapSatiri(q)); });
    return l;
}

// Empties the whole chart in one transaction and makes none of the checks of HesapSil.
void HesapPlaniniSil(fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    Db.ExecuteImmediate(QStringLiteral("DELETE FROM HESAPPLANI"), &tr);
    yazma.Onayla();
}

} // namespace HesapPlaniListesi
