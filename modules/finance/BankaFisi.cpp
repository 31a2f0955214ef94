/*
 * Turns one quick bank entry into the voucher stored for it. The kind alone decides, through
 * Gorunum, which accounts count, and both the checks and the conversion ask it, so a code left in
 * a group the kind hides does not reach the voucher. Denetle has to run first: it writes the
 * currency defaults into the caller's own entry, which the conversion then reads without checking
 * again. DekontGirdisi is the one conversion, used by the last check and by BelgeyiKur alike, so
 * the checked voucher and the built one cannot drift apart.
 */
#include "modules/finance/BankaFisi.h"

namespace BankaFisi {

using namespace OrtakIslemler;
using Dekontlar::TDekontHatasi;

namespace {

// Carries just the name of the missing field, where Dikkat carries a whole sentence; the last
// value tells the two sorts of refusal apart.
TDekontHatasi Eksik(const QString& Baslik, const QString& Alan) {
    return {Baslik, QStringLiteral("EKSİK BİLGİ !"), Alan, true};
}

TDekontHatasi Dikkat(const QString& Neden, const QString& Alan) {
    return {Neden, QStringLiteral("DİKKAT !"), Alan, false};
}

// Bas brings its own trailing blank, since join puts blanks only between the parts; with no part
// left Bas comes back alone.
QString Birlestir(const QString& Bas, std::initializer_list<QString> Parcalar) {
    // A part the account lacks (a bank account without a number) leaves no blank behind.
    QStringList p;
    for (const QString& s : Parcalar)
        if (!s.trimmed().isEmpty()) p << s.trimmed();
    return Bas + p.join(u' ');
}

} // namespace

TIslemKodlari IslemKodu(TIslemTipi Tip) {
    // Works by position: itNakitYatan is 0 and gives ikBankaNakitYatan itself, itGiderTahakkuku is
    // 5 and gives the code five further on. The order of the two enums must therefore stay in
    // step. Both sides of a transfer share one code and are caught before the sum.
    return Tip >= itVirmanGelen ? ikBankaVirman : TIslemKodlari(ikBankaNakitYatan + int(Tip));
}

QString Aciklama(TIslemTipi Tip) {
    switch (IslemKodu(Tip)) {
    case ikBankaNakitYatan:
        return QStringLiteral("Banka Nakit Yatırılan");
    case ikBankaNakitCekilen:
        return QStringLiteral("Bankadan Nakit Çekilen");
    case ikBankaGelenHavale:
        return QStringLiteral("Gelen Havale/EFT");
    case ikBankaGidenHavale:
        return QStringLiteral("Giden Havale/EFT");
    case ikBankaGelir:
        return QStringLiteral("Banka Gelir Tahakkuku");
    case ikBankaGider:
        return QStringLiteral("Banka Gider Tahakkuku");
    default:
        return QStringLiteral("Banka Hesaplar Arası Virman");
    }
}

// Switches on the voucher kind, so both sides of a transfer show the same groups. No kind sets
// Gider and Masraf together, and DekontGirdisi relies on that: both codes go into the same
// GiderKodu.
TGorunum Gorunum(TIslemTipi Tip) {
    TGorunum g;
    switch (IslemKodu(Tip)) {
    case ikBankaNakitYatan:
    case ikBankaNakitCekilen:
        g.Kasa = true;
        break;
    case ikBankaGelenHavale:
        g.Cari = true;
        break;
    case ikBankaGidenHavale:
        g.Cari = g.Masraf = true;
        break;
    case ikBankaGelir:
        g.Gelir = true;
        break;
    case ikBankaGider:
        g.Gider = true;
        break;
    default:
        g.BankaCikis = g.Masraf = true;
        break;
    }
    return g;
}

TDekontHatasi Denetle(TFisGirdisi& G) {
    const TGorunum g = Gorunum(G.Tip);
    const QString banka = G.BankaKodu.trimmed(), cikis = G.BankaCikis.trimmed();
    // Two blank codes are equal too, so the test asks for a filled one first; otherwise an empty
    // form would be told about a transfer instead of its missing account.
    if (!banka.isEmpty() && banka == cikis)
        return Dikkat(QStringLiteral("Aynı banka hesabı arasında virman işlemi yapılamaz."),
                      QStringLiteral("aBankaCikis"));
    if (banka.isEmpty()) return Eksik(QStringLiteral("Banka Hesabı"), QStringLiteral("aBankaKodu"));
    if (g.Cari && G.CariKodu.trimmed().isEmpty())
        return Eksik(QStringLiteral("Cari Hesap"), QStringLiteral("aCariKodu"));
    if (g.Kasa && G.KasaKodu.trimmed().isEmpty())
        return Eksik(QStringLiteral("Kasa Hesabı"), QStringLiteral("aKasaKodu"));
    if (g.Gider && G.GiderKodu.trimmed().isEmpty())
        return Eksik(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"));
    if (g.Gelir && G.GelirKodu.trimmed().isEmpty())
        return Eksik(QStringLiteral("Gelir Hesabı"), QStringLiteral("aGelirKodu"));
    if (g.BankaCikis && cikis.isEmpty())
        return Eksik(QStringLiteral("Banka Hesabı (Çıkış)"), QStringLiteral("aBankaCikis"));
    // The charge is optional but goes in pairs: an amount demands an account here, an account
    // demands an amount further down, and with both blank the entry passes.
    if (g.Masraf && G.MasrafTutari > Currency() && G.MasrafKodu.trimmed().isEmpty())
        return Eksik(QStringLiteral("Masraf Hesabı"), QStringLiteral("aMasrafKodu"));
    if (G.Tarih.isEmpty()) return Eksik(QStringLiteral("Tarih"), QStringLiteral("aTarih"));
    if (G.BelgeNo.trimmed().isEmpty()) return Eksik(QStringLiteral("Belge No"), QStringLiteral("aBelgeNo"));
    if (G.Aciklama.trimmed().isEmpty()) return Eksik(QStringLiteral("Açıklama"), QStringLiteral("aAciklama"));
    // The local amount is required even when the entry was typed in the currency; negative amounts
    // are refused along with zero.
    if (G.Tutar <= Currency()) return Dikkat(QStringLiteral("Boş Kayıt Yapılamaz"), QStringLiteral("aTutar"));
    // A charge account without a charge would store a charge of nothing.
    if (g.Masraf && !G.MasrafKodu.trimmed().isEmpty() && G.MasrafTutari <= Currency())
        return Eksik(QStringLiteral("Masraf Tutarı"), QStringLiteral("aMasrafTutari"));
    if (G.OrjinalBelge == 1) {
        if (G.DovizCinsi < 0) return Eksik(QStringLiteral("Döviz Cinsi"), QStringLiteral("aDovizCinsi"));
        if (G.DovizKuru <= 0)
            return Eksik(QStringLiteral("Döviz Kurunu Giriniz"), QStringLiteral("aDovizKuru"));
        if (G.TutarDoviz <= Currency())
            return Dikkat(QStringLiteral("Boş Kayıt Yapılamaz Döviz Tutarını Giriniz."),
                          QStringLiteral("aTutarDoviz"));
    }
    // Reached by entries typed in local currency as well: a foreign currency without its amount,
    // or an amount without its currency, is half an entry.
    if (G.DovizCinsi > 0 && G.TutarDoviz <= Currency())
        return Eksik(QStringLiteral("Döviz Tutarı"), QStringLiteral("aTutarDoviz"));
    if (G.DovizCinsi < 0 && G.TutarDoviz > Currency())
        return Eksik(QStringLiteral("Döviz Cinsi"), QStringLiteral("aDovizCinsi"));
    // A negative DovizCinsi gets here only without a currency amount, the check above having
    // refused the rest. With -1, Tutar 500 and MasrafTutari 10 the entry leaves as currency 0,
    // TutarDoviz 500 and MasrafTutariDoviz 10, and a rate of 0 becomes 1 below.
    if (G.DovizCinsi < 0 || (G.DovizCinsi == 0 && G.TutarDoviz <= Currency())) {
        G.DovizCinsi = 0;
        G.TutarDoviz = G.Tutar;
        G.MasrafTutariDoviz = G.MasrafTutari;
    }
    if (G.OrjinalBelge != 1) G.OrjinalBelge = 0;
    // Local currency is its own rate.
    if (G.DovizCinsi == 0 && G.DovizKuru <= 0) G.DovizKuru = 1;
    // The voucher's own checks come last because they must see the entry with its defaults filled
    // in.
    return Dekontlar::Denetle(DekontGirdisi(G));
}

Dekontlar::TDekontGirdisi DekontGirdisi(const TFisGirdisi& G) {
    const TGorunum g = Gorunum(G.Tip);
    Dekontlar::TDekontGirdisi d;
    d.IslemKodu = IslemKodu(G.Tip);
    d.BankaKodu = G.BankaKodu.trimmed();
    if (g.BankaCikis) d.KarsiBankaKodu = G.BankaCikis.trimmed();
    if (g.Cari) d.CariKodu = G.CariKodu.trimmed();
    if (g.Kasa) d.KasaKodu = G.KasaKodu.trimmed();
    if (g.Gelir) d.GelirKodu = G.GelirKodu.trimmed();
    if (g.Gider) d.GiderKodu = G.GiderKodu.trimmed();
    if (g.Masraf) {
        // The voucher has one expense account, so the charge of a transfer travels in the field
        // that holds the expense account of an expense entry.
        d.GiderKodu = G.MasrafKodu.trimmed();
        d.GiderTutari = G.OrjinalBelge == 1 ? G.MasrafTutariDoviz : G.MasrafTutari;
    }
    d.Tarih = G.Tarih;
    d.Vade = G.Vade;
    d.BelgeNo = G.BelgeNo.trimmed();
    d.Aciklama = G.Aciklama.trimmed();
    // The currency is held at 0 or above, so an entry converted before Denetle has replaced the -1
    // still gives local currency.
    d.Doviz = {G.OrjinalBelge == 1 ? 1 : 0, std::max(0, G.DovizCinsi), G.DovizKuru, G.RaporDovizCinsi,
               G.RaporDovizKuru};
    // The amount follows the side it was typed on, as the charge does: 100 in the currency worth
    // 3000 locally is passed as 100 when OrjinalBelge is 1, else as 3000.
    d.Tutar = G.OrjinalBelge == 1 ? G.TutarDoviz : G.Tutar;
    return d;
}

void BelgeyiKur(const TFisGirdisi& G, TBelgeKaydi& Belge) {
    // The tracking number, cut to 15 characters, the special codes and the ledger choice are set
    // once here and copied to the header, so header and template agree.
    TIslemKaydi sablon;
    sablon.TAKIP_KODU = G.TakipNo.trimmed().left(15);
    sablon.OZEL_KOD = G.OzelKodlar[0].trimmed();
    sablon.OZEL_KOD2 = G.OzelKodlar[1].trimmed();
    sablon.OZEL_KOD3 = G.OzelKodlar[2].trimmed();
    sablon.OZEL_KOD4 = G.OzelKodlar[3].trimmed();
    sablon.ENTEGRE_EDILSIN = G.Entegre ? QStringLiteral("E") : QStringLiteral("H");
    TIslemListesiKaydi& b = Belge.Baslik;
    b.TAKIP_KODU = sablon.TAKIP_KODU;
    b.OZEL_KOD = sablon.OZEL_KOD;
    b.OZEL_KOD2 = sablon.OZEL_KOD2;
    b.OZEL_KOD3 = sablon.OZEL_KOD3;
    b.OZEL_KOD4 = sablon.OZEL_KOD4;
    b.ENTEGRE_EDILSIN = sablon.ENTEGRE_EDILSIN;
    b.NOT1 = G.Notlar;
    Dekontlar::BelgeyiKur(DekontGirdisi(G), sablon, Belge);
}

QString OtomatikAciklama(TIslemTipi Tip, const TAdlar& A) {
    switch (IslemKodu(Tip)) {
    case ikBankaNakitYatan:
        return Birlestir(QStringLiteral("Nakit Yatan "), {A.BankaAdi, A.BankaNo, A.KasaAdi});
    case ikBankaNakitCekilen:
        return Birlestir(QStringLiteral("Nakit Çekilen "), {A.BankaAdi, A.BankaNo, A.KasaAdi});
    case ikBankaGelenHavale:
        return Birlestir(QStringLiteral("Gelen Havale "), {A.CariUnvani, A.BankaAdi, A.BankaNo});
    case ikBankaGidenHavale:
        return Birlestir(QStringLiteral("Giden Havale "), {A.CariUnvani, A.BankaAdi, A.BankaNo});
    case ikBankaGelir:
        return Birlestir(QStringLiteral("Banka Gelir "), {A.GelirAdi, A.BankaAdi, A.BankaNo, A.GelirAdi});
    case ikBankaGider:
        return Birlestir(QStringLiteral("Banka Gider "), {A.GiderAdi, A.BankaAdi, A.BankaNo, A.GiderAdi});
    default:
        // BankaAdi's account stands left of the arrows and BankaCikisAdi's right, whichever side
        // the entry was typed from: "Banka Virman A 1 >> B 2".
        return Birlestir(QStringLiteral("Banka Virman "), {A.BankaAdi, A.BankaNo}) + QStringLiteral(" >> ") +
               Birlestir(QString(), {A.BankaCikisAdi, A.BankaCikisNo});
    }
}

} // namespace BankaFisi
