/*
 * Reads the voucher lines of the open firm-year database into a flat list of rows, putting a
 * header row before each run of lines that share a transaction id, and splits that list into pages
 * with running totals. Hazirla takes its text from DefterSorgusu, binds the same filters, and
 * appends both headers and lines through DefterSatiriEkle. The grouping compares neighbouring rows
 * only, so it depends on the sort order of the query. SayfaDevirleri and the totals work later on
 * the finished book and need no database.
 */
#include "modules/ledger/YevmiyeDefteri.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/firebird/SqlValue.h"
#include "platform/types/FormatSettings.h"

#include <QStringList>

namespace YevmiyeDefteri {

namespace {
constexpr int KodGenisligi = 20, MetinGenisligi = 100, DurumGenisligi = 20;
} // namespace

// Header rows are summed too; they carry zero amounts, so they leave the total unchanged.
Currency TYevmiyeDefteri::ToplamBorc() const {
    Currency t;
    for (const TYevmiyeDefteriSatiri& s : Satirlar)
        t += s.BORC;
    return t;
}

Currency TYevmiyeDefteri::ToplamAlacak() const {
    Currency t;
    for (const TYevmiyeDefteriSatiri& s : Satirlar)
        t += s.ALACAK;
    return t;
}

QString TYevmiyeDefteri::HataMesaji() const {
    if (HataliSatirSayisi == 0) return QString();
    return QStringLiteral("Yevmiye Kayıtlarında %1 Adet hatalı satır tespit edildi. Lütfen gerekli "
                          "düzeltmeleri yaptıktan sonra entegre alınız.")
        .arg(HataliSatirSayisi);
}

QString DefterSorgusu(const TYevmiyeDefteriSecenekleri& s) {
    QStringList l{
        QStringLiteral("SELECT MUHFISLISTE.ENTEGRE_EDILDI, MUHFISLISTE.KULLANICI_ONAYI, HESAPPLANI.ADI, "
                       "MUHFISI.*"),
        QStringLiteral("FROM MUHFISI"),
        QStringLiteral("LEFT JOIN MUHFISLISTE ON MUHFISLISTE.ISLEM_ID = MUHFISI.ISLEM_ID"),
        QStringLiteral("LEFT JOIN HESAPPLANI ON HESAPPLANI.KOD = MUHFISI.HESAP_KODU")};
    // Each condition added here has a matching ParametreVer in Hazirla under the same test; change
    // both together, or a parameter is left unbound or bound without a place in the text.
    QStringList k;
    if (Donusumler::TarihDoluMu(s.Tarih1)) k << QStringLiteral("MUHFISI.TARIH >= :TARIH1");
    if (Donusumler::TarihDoluMu(s.Tarih2)) k << QStringLiteral("MUHFISI.TARIH <= :TARIH2");
    // With this filter set, a line without a MUHFISLISTE row drops out despite the LEFT JOIN,
    // because its NULL approval never equals the value.
    if (!s.KullaniciOnayi.isEmpty()) k << QStringLiteral("MUHFISLISTE.KULLANICI_ONAYI = :KULLONAYI");
    if (!k.isEmpty()) l << QStringLiteral("WHERE ") + k.join(QStringLiteral(" AND "));
    // Date and ISLEM_ID come first so that a transaction's lines of one date stay adjacent; within
    // them the larger debits lead.
    l << QStringLiteral(
        "ORDER BY MUHFISI.TARIH, MUHFISI.ISLEM_ID, MUHFISI.BORC DESC, MUHFISI.HESAP_KODU DESC, "
        "MUHFISI.ALACAK DESC");
    return l.join(u'\n');
}

QString DefterTarihi(TDateTime Tarih) {
    int y = 0, a = 0, g = 0;
    DateTimeUtils::DecodeDate(Tarih, y, a, g);
    const QChar ayirac = FormatSettings().DateSeparator;
    // Day and month are padded to two digits and the year to four; %2 stands twice, so one arg
    // call fills both separators. With a dot as separator, 5 March 2024 gives 05.03.2024.
    return QStringLiteral("%1%2%3%2%4")
        .arg(g, 2, 10, QChar(u'0'))
        .arg(ayirac)
        .arg(a, 2, 10, QChar(u'0'))
        .arg(y, 4, 10, QChar(u'0'));
}

void DefterSatiriEkle(std::vector<TYevmiyeDefteriSatiri>& Satirlar, const QString& HesapKodu,
                      const QString& HesapAdi, const QString& Aciklama, Currency Borc, Currency Alacak,
                      const QString& Durum, int SatirCinsi, int BaslikSatiri, int IslemTuru, int IslemId) {
    TYevmiyeDefteriSatiri& s = Satirlar.emplace_back();
    s.HESAP_KODU = HesapKodu.left(KodGenisligi);
    s.HESAP_ADI = HesapAdi.left(MetinGenisligi);
    s.ACIKLAMA = Aciklama.left(MetinGenisligi);
    s.BORC = Borc;
    s.ALACAK = Alacak;
    s.DURUM = Durum.left(DurumGenisligi);
    s.SATIRCINSI = SatirCinsi;
    s.BASLIKSATIRI = BaslikSatiri;
    s.ISLEM_TURU = IslemTuru;
    s.ISLEM_ID = IslemId;
}

TYevmiyeDefteri Hazirla(const TYevmiyeDefteriSecenekleri& Secenekler) {
    TYevmiyeDefteri d;
    Kitaplik::TAnaSorgu q(DefterSorgusu(Secenekler), false);
    if (Donusumler::TarihDoluMu(Secenekler.Tarih1)) q.ParametreVer("TARIH1", Variant(Secenekler.Tarih1));
    if (Donusumler::TarihDoluMu(Secenekler.Tarih2)) q.ParametreVer("TARIH2", Variant(Secenekler.Tarih2));
    if (!Secenekler.KullaniciOnayi.isEmpty()) q.ParametreVer("KULLONAYI", Variant(Secenekler.KullaniciOnayi));
    q.Calistir();
    const QString tireler43(43, u'-'), tireler49(49, u'-');
    int onceki = 0, cins = 0;
    for (bool var = q.SatirVar(); var; var = q.Sonraki()) {
        const int id = q.Tamsayi("ISLEM_ID");
        const TDateTime tarih = q.Tarih("TARIH");
        const QString tarihMetni = DefterTarihi(tarih);
        if (id != onceki) {
            // Flips between 1 and 0 at each header, starting with 1, and the lines below inherit
            // the value, so a header and its lines share one SATIRCINSI.
            cins = cins == 0 ? 1 : 0;
            DefterSatiriEkle(d.Satirlar, QStringLiteral("[ %1 ]").arg(id), tireler43, tarihMetni + tireler49,
                             Currency(), Currency(), QString(), cins, 1, ikBos, -1);
        }
        // A name missing from the chart (or a chart row without a name) flags the line.
        const bool adsiz = q.Alan("ADI") == nullptr || q.Alan("ADI")->IsNull();
        const QString durum = adsiz ? QStringLiteral("Hesap Kodu Tanımsız") : QString();
        const int tur = q.Tamsayi("ISLEM_TURU");
        const QString aciklama = IslemKoduUzunMetni(tur) + u' ' + tarihMetni + u' ' + q.Metin("BELGE_NO") +
                                 u' ' + q.Metin("ACIKLAMA");
        DefterSatiriEkle(d.Satirlar, q.Metin("HESAP_KODU"), q.Metin("ADI"), aciklama, q.Para("BORC"),
                         q.Para("ALACAK"), durum, cins, 0, tur, id);
        // Counts flagged lines, not distinct codes: one unknown code on three lines adds 3.
        if (!durum.isEmpty()) ++d.HataliSatirSayisi;
        onceki = id;
    }
    return d;
}

std::vector<TSayfaDevri> SayfaDevirleri(const TYevmiyeDefteri& Defter, int SayfaSatirSayisi) {
    std::vector<TSayfaDevri> r;
    // A page size of zero or less becomes 1, since the loop below would otherwise not advance.
    const int adim = std::max(1, SayfaSatirSayisi);
    Currency borc, alacak;
    for (int ilk = 0; ilk < Defter.SatirSayisi(); ilk += adim) {
        TSayfaDevri& p = r.emplace_back();
        p.IlkSatir = ilk;
        // Inclusive index, cut at the end of the book: 7 rows at 3 a page give 0-2, 3-5 and 6-6.
        p.SonSatir = std::min(ilk + adim, Defter.SatirSayisi()) - 1;
        p.DevredenBorc = borc;
        p.DevredenAlacak = alacak;
        for (int i = p.IlkSatir; i <= p.SonSatir; ++i) {
            p.SayfaBorc += Defter.Satirlar[size_t(i)].BORC;
            p.SayfaAlacak += Defter.Satirlar[size_t(i)].ALACAK;
        }
        // The running sums grow only after the carried-in amounts were stored, so each page's
        // Nakli values equal the next page's Devreden values.
        borc += p.SayfaBorc;
        alacak += p.SayfaAlacak;
        p.NakliBorc = borc;
        p.NakliAlacak = alacak;
    }
    return r;
}

} // namespace YevmiyeDefteri
