/*
 * Reads cheque and note rows and books the usable ones as a single opening document. SatirCevir
 * does not fail on a bad due date or amount; it sets a flag on the row, and Denetle turns the
 * flags into messages. Aktar runs AyarEksigi and Denetle itself, so a caller that skipped them
 * still gets an exception before any record is built. The papers and their movement lines are
 * collected in one TBelgeKaydi in memory and handed to BelgeKaydet once, after the loop has the
 * total.
 */
#include "modules/imports/CekSenetAktarimi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/documents/BelgeZinciri.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace CekSenetAktarimi {

using namespace AktarimOrtak;

namespace {

// TabloKodu goes on the paper's own movement line; IslemKodu goes on the header and both lines,
// and also selects the paper's starting state.
struct TTurKodlari {
    int KambiyoTuru, TabloKodu, IslemKodu;
};
// By "Kambiyo Tipi" 1..4.
constexpr TTurKodlari kTurler[] = {{0, 13, 69}, {1, 14, 70}, {2, 15, 71}, {3, 16, 72}};

} // namespace

// SatirCevir reads the cells by these positions, so a field inserted in the middle shifts every
// index after it there.
const QStringList& SablonAlanlari() {
    static const QStringList a = {
        QStringLiteral("Çek/Senet No"),
        QStringLiteral("Vade"),
        QStringLiteral("Tutar"),
        QStringLiteral("Cari Kodu"),
        QStringLiteral("İşlem Tarihi"),
        QStringLiteral("Banka"),
        QStringLiteral("Şube"),
        QStringLiteral("Hesap No"),
        QStringLiteral("Keşide/Ödeme Yeri"),
        QStringLiteral("Ödeyecek/Keşideci"),
        QStringLiteral("Açıklama"),
        QStringLiteral("Cari Ünvan- Ciro Eden"),
    };
    return a;
}

const QStringList& KambiyoTipleri() {
    static const QStringList t = {QStringLiteral("Alınan Çekler"), QStringLiteral("Verilen Çekler"),
                                  QStringLiteral("Alınan Senetler"), QStringLiteral("Verilen Senetler")};
    return t;
}

bool TCekSatiri::Gecerli() const {
    return Tutar > Currency() && TarihDolu(Vade);
}

TCekSatiri SatirCevir(const QList<Variant>& d) {
    TCekSatiri s;
    s.BelgeNo = Metin(d, 0, 30);
    s.Vade = Tarih(d, 1);
    s.Tutar = Currency::fromDouble(Sayi(d, 2));
    // A row may have fewer cells than the template has fields, so the size is tested first. An
    // empty cell is not a reading fault; it only makes the row one that Aktar leaves out.
    const auto dolu = [&](int i) { return i < d.size() && !Metin(d, i).isEmpty(); };
    s.VadeOkunamadi = dolu(1) && !TarihDolu(s.Vade);
    if (dolu(2) && Sayi(d, 2) == 0 && !d[2].isNumeric()) {
        // "0", "0,00" and "-0" are numbers; anything else that reads as 0 is not.
        QString t = Metin(d, 2);
        // With signs and separators gone, a real zero leaves only zeros: "-0,00" becomes "000" and
        // passes. "abc" keeps other characters and a lone "-" becomes empty, so both are flagged.
        t.remove(u' ').remove(u'+').remove(u'-').remove(u'.').remove(u',');
        s.TutarOkunamadi = t.isEmpty() || t.contains(QRegularExpression(QStringLiteral("[^0]")));
    }
    // Read up to 30 characters although 15 are stored, so that Denetle can see and report a code
    // of 16 or more instead of it being shortened unnoticed.
    s.CariKodu = Metin(d, 3, 30);
    s.IslemTarihi = Tarih(d, 4);
    s.Banka = Metin(d, 5, 30);
    s.Sube = Metin(d, 6, 30);
    s.HesapNo = Metin(d, 7, 30);
    s.KesideYeri = Metin(d, 8);
    s.Odeyecek = Metin(d, 9);
    s.Aciklama = Metin(d, 10);
    s.CariUnvani = Metin(d, 11);
    return s;
}

std::vector<TCekSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                                 bool IlkSatirBaslik) {
    return SatirlariOku(Sablon, DosyaAdi, IlkSatirBaslik, &SatirCevir);
}

// One row can give several messages, and rows that Aktar would skip are checked too: an overlong
// account code stops the transfer even where the amount is missing.
std::vector<TSatirHatasi> Denetle(const std::vector<TCekSatiri>& Satirlar) {
    std::vector<TSatirHatasi> h;
    for (const TCekSatiri& s : Satirlar) {
        if (s.VadeOkunamadi) h.push_back({s.SatirNo, QStringLiteral("Vade bir tarih değil.")});
        if (s.TutarOkunamadi) h.push_back({s.SatirNo, QStringLiteral("Tutar bir sayı değil.")});
        if (s.Tutar < Currency()) h.push_back({s.SatirNo, QStringLiteral("Tutar eksi olamaz.")});
        if (s.CariKodu.size() > 15)
            h.push_back({s.SatirNo, QStringLiteral("Cari Kodu \"%1\" 15 karakterden uzun.").arg(s.CariKodu)});
    }
    return h;
}

QString AyarEksigi(const TAktarimAyarlari& Ayarlar) {
    // This range also protects the lookups in Aktar, which index kTurler and KambiyoTipleri with
    // KambiyoTipi - 1.
    if (Ayarlar.KambiyoTipi < 1 || Ayarlar.KambiyoTipi > 4)
        return QStringLiteral("Lütfen aktarılacak belgelerin \"Kambiyo Tipi\"ni seçiniz.");
    if (!TarihDolu(Ayarlar.AcilisTarihi)) return QStringLiteral("Lütfen \"Açılış Tarihi\"ni giriniz.");
    return {};
}

TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TCekSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar) {
    using namespace OrtakIslemler;
    const QString eksik = AyarEksigi(Ayarlar);
    if (!eksik.isEmpty()) throw EAktarimHatasi(eksik);
    const auto hatalar = Denetle(Satirlar);
    if (!hatalar.empty()) throw EAktarimHatasi(HataMetinleri(hatalar).join(u'\n'));
    const TTurKodlari tur = kTurler[Ayarlar.KambiyoTipi - 1];
    // Kinds 1 and 3 are the received papers; the flag decides below which side of the movement
    // lines the amount goes to.
    const bool alinan = Ayarlar.KambiyoTipi == 1 || Ayarlar.KambiyoTipi == 3;
    TAktarimSonucu sonuc;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    const TDateTime bugun = TDateTime::fromQDate(QDate::currentDate());
    b.Baslik.ISLEM_KODU = tur.IslemKodu;
    b.Baslik.TARIH = Ayarlar.AcilisTarihi;
    b.Baslik.TARIH_ISLEM = bugun;
    b.Baslik.BELGE_NO =
        QStringLiteral("AKT-") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    b.Baslik.ACIKLAMA = KambiyoTipleri()[Ayarlar.KambiyoTipi - 1].left(100) + QStringLiteral(" Açılış Fişi");
    b.Baslik.KOD = QStringLiteral("Açılış");
    b.Baslik.DURUM = -1;
    b.Baslik.ORJINAL_DOVIZ = Ayarlar.OrjinalDoviz;
    b.Baslik.DOVIZ_CINSI = Ayarlar.DovizCinsi;
    b.Baslik.DOVIZ_KURU = Ayarlar.DovizKuru;
    for (const TCekSatiri& s : Satirlar) {
        if (!s.Gecerli()) continue;
        TKambiyoKayitlari k;
        // The ID is drawn before the document is saved because the movement lines refer to the
        // paper through KAMBIYO_ID.
        k.ID = Sayac.Yeni_Kambiyo_ID();
        k.CARI_KOD = s.CariKodu.left(15);
        k.CIRO_EDEN = s.CariUnvani.left(15);
        k.BELGE_NO = s.BelgeNo.left(20);
        k.BANKA = s.Banka.left(20);
        k.VADESI = s.Vade;
        k.TARIH = Ayarlar.AcilisTarihi;
        k.TUTAR = s.Tutar;
        k.SUBE = s.Sube.left(50);
        k.HESAP_NO = s.HesapNo.left(30);
        k.KESIDE_YERI = s.KesideYeri.left(30);
        k.KESIDECI = s.Odeyecek.left(35);
        k.ODEYECEK_UNVAN = s.Odeyecek.left(60);
        k.NOTLAR = s.Aciklama.left(100);
        k.ORJINAL_BELGE = Ayarlar.OrjinalDoviz;
        k.DOVIZ_CINSI = Ayarlar.DovizCinsi;
        k.DOVIZ_KURU = Currency::fromDouble(Ayarlar.DovizKuru);
        // The state the kind starts in (received in the portfolio, issued to be paid), so that
        // the cheque lists show them.
        KambiyoKurallari::DurumUygula(k, tur.IslemKodu, 0, {}, Ayarlar.AcilisTarihi);
        b.YeniKambiyolar.push_back(k);
        TIslemKaydi r;
        IslemKaydiTemizle(r);
        r.KAMBIYO_ID = k.ID;
        r.ISLEM_KODU = tur.IslemKodu;
        r.TARIH = Ayarlar.AcilisTarihi;
        r.BELGE_NO = s.BelgeNo.left(30);
        r.ACIKLAMA =
            (s.BelgeNo + u'/' + s.Banka + u'/' + s.Sube + QStringLiteral("/Açılış Fişi (Aktarım)")).left(100);
        r.DOVIZ_KURU = Ayarlar.DovizKuru;
        r.VADE = s.Vade;
        // DisaAktar in MusavirEntegrasyonu passes over rows whose value here begins with "H", so
        // these opening lines stay out of the accountant's file.
        r.ENTEGRE_EDILSIN = QStringLiteral("H");
        r.ORJINAL_DOVIZ = Ayarlar.OrjinalDoviz;
        r.DOVIZ_CINSI = Ayarlar.DovizCinsi;
        // Copied only after the shared fields are filled. The two lines carry the amount on
        // opposite sides, so each paper balances: a received cheque of 100 gives portfoy a BORC of
        // 100 and karsi an ALACAK of 100, an issued one the reverse.
        TIslemKaydi portfoy = r, karsi = r;
        portfoy.TABLO_KODU = tur.TabloKodu;
        karsi.TABLO_KODU = 0;
        (alinan ? portfoy.BORC : portfoy.ALACAK) = s.Tutar;
        (alinan ? karsi.ALACAK : karsi.BORC) = s.Tutar;
        b.Satirlar.push_back(portfoy);
        b.Satirlar.push_back(karsi);
        sonuc.Toplam += s.Tutar;
        ++sonuc.Yazilan;
    }
    // Without a valid row no number has been drawn and nothing is stored; the caller sees Yazilan
    // and IslemID both 0.
    if (sonuc.Yazilan == 0) return sonuc;
    b.Baslik.TUTAR = sonuc.Toplam;
    b.Baslik.ORJINAL_TUTAR = sonuc.Toplam;
    b.LogAciklama = b.Baslik.ACIKLAMA;
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    sonuc.IslemID = zincir.BelgeKaydet(b);
    return sonuc;
}

} // namespace CekSenetAktarimi
