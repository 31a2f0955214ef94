#include "modules/documents/BelgeZinciri.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/KayitSirasi.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace OrtakIslemler {

namespace {

QString AktifKullaniciKodu() {
    return MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
}

void TekKomut(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, int IslemID) {
    TSorguKapsami q(Db, &Tr, Sql);
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    q.Bitir();
}

// The header's SON_OLUSTURMA as it is stored now; nullopt without a header.
std::optional<TDateTime> SonKayitOku(fb::Database& Db, fb::Transaction& Tr, int IslemID) {
    TSorguKapsami q(Db, &Tr,
                    QStringLiteral("SELECT SON_OLUSTURMA FROM ISLEMLISTE WHERE ISLEM_ID = :ISLEM_ID"));
    q.St().ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
    q.Calistir();
    std::optional<TDateTime> r;
    if (!q.St().Eof()) r = AlanOkuma::Zaman(q.St().Fields(0));
    q.Bitir();
    return r;
}

// Two stamps are the same save: the server keeps a tenth of a millisecond, far above the noise of
// converting one to a day number and back.
bool AyniKayit(TDateTime a, TDateTime b) {
    return std::abs(double(a) - double(b)) < 0.5 / 86400000.0;
}

} // namespace

QString BelgeDegistirilmisMesaji() {
    return QStringLiteral(
        "Bu belge siz ekrana aldıktan sonra başka bir iş istasyonunda değiştirilmiş veya silinmiştir. "
        "Yaptığınız değişiklikler onun üzerine kayıt edilmedi; ekrandaki bilgileriniz korunmaktadır. "
        "Belgenin son halini görmek için yeniden açınız veya ekrandakini Farklı Kaydet ile yeni bir "
        "belge olarak saklayınız.");
}

TKayitOlusturmaBilgisi KayitOlusturmaBilgisiAl(fb::Database& Db, int IslemID, fb::Transaction* Tr) {
    if (IslemID <= 0) return {AktifKullaniciKodu(), DateTimeUtils::Now()};
    TKayitOlusturmaBilgisi r;
    TSorguKapsami q(
        Db, Tr,
        QStringLiteral("SELECT SON_OLUSTURMA_KULNO, SON_OLUSTURMA, ILK_OLUSTURMA, ILK_OLUSTURMA_KULNO "
                       "FROM ISLEMLISTE WHERE ISLEM_ID = :pIslemID"));
    q.St().ParamByName(QStringLiteral("pIslemID"))->SetAsInteger(IslemID);
    q.Calistir();
    if (!q.St().Eof()) {
        using namespace AlanOkuma;
        fb::Statement& s = q.St();
        // Headers stored before the creation columns were filled name only their last saver.
        if (!Metin(s.Fields(3)).isEmpty())
            r = {Metin(s.Fields(3)), Zaman(s.Fields(2))};
        else
            r = {Metin(s.Fields(0)), Zaman(s.Fields(1))};
    }
    q.Bitir();
    return r;
}

namespace {
IYevmiyeServisi* gYevmiyeServisi = nullptr;

std::map<int, TBelgeTuruAdimlari>& TurAdimlari() {
    static std::map<int, TBelgeTuruAdimlari> m;
    return m;
}

const TBelgeTuruAdimlari* TurAdimlariBul(int IslemKodu) {
    const auto& m = TurAdimlari();
    const auto i = m.find(IslemKodu);
    return i == m.end() ? nullptr : &i->second;
}
} // namespace

void BelgeTuruAdimlariKaydet(int IslemKodu, TBelgeTuruAdimlari Adimlar) {
    if (!Adimlar.Kaydedilirken && !Adimlar.Silinirken)
        TurAdimlari().erase(IslemKodu);
    else
        TurAdimlari()[IslemKodu] = std::move(Adimlar);
}

IYevmiyeServisi* YevmiyeServisi() {
    return gYevmiyeServisi;
}

void YevmiyeServisiAyarla(IYevmiyeServisi* Servis) {
    gYevmiyeServisi = Servis;
}

TBelgeZinciri::TBelgeZinciri(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, IYevmiyeServisi* Yevmiye)
    : fDb(Db), fSayac(Sayac), fYevmiye(Yevmiye) {}

TBelgeZinciri::TBelgeZinciri(fb::Database& Db, SayacServisi::TSayacServisi& Sayac)
    : TBelgeZinciri(Db, Sayac, YevmiyeServisi()) {}

TBelgeZinciri::~TBelgeZinciri() = default;

void TBelgeZinciri::BaslikKilitle(fb::Transaction& Tr, int IslemID) {
    // Saves of the chain take turns at the document; holding the header's row until the end also
    // keeps a writer outside the turns (one changing the header in place) from writing beside us.
    // After its commit our statement is run again on its row.
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        try {
            TekKomut(fDb, Tr,
                     QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_ID = ISLEM_ID WHERE ISLEM_ID = :ISLEM_ID"),
                     IslemID);
            return;
        } catch (const fb::FbError& e) {
            if (!KayitCakismasi(e) || sure.elapsed() > BeklemeSuresiMs) throw;
        }
    }
}

void TBelgeZinciri::CariKapatmaBaglariniSil(fb::Transaction& Tr, int IslemID) {
    // Links in both directions: where a current-account line of the document is closed and where
    // it closes another line.
    TekKomut(
        fDb, Tr,
        QStringLiteral("DELETE FROM CARI_KAPATMA WHERE ISLEM_ID IN (SELECT ID FROM ISLEMLER WHERE ISLEM_ID = "
                       ":ISLEM_ID AND TABLO_KODU = 1) OR KAPATAN_ISLEM_ID IN (SELECT ID FROM ISLEMLER WHERE "
                       "ISLEM_ID = :ISLEM_ID AND TABLO_KODU = 1)"),
        IslemID);
}

void TBelgeZinciri::BelgeKayitlariniSil(fb::Transaction& Tr, int IslemID) {
    CariKapatmaBaglariniSil(Tr, IslemID);
    TekKomut(fDb, Tr, QStringLiteral("DELETE FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID"), IslemID);
    TekKomut(fDb, Tr, QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = :ISLEM_ID"), IslemID);
    if (fYevmiye) {
        TSorguKapsami::THavuzKapsami havuz(fHavuz);
        fYevmiye->BelgeEntegrasyonunuSil(fDb, Tr, IslemID);
    }
}

namespace {

// A conflict that outlasted the wait time: another workstation holds rows of the document.
[[noreturn]] void MesgulHatasi(const fb::FbError& e) {
    if (e.HasCode(fb::gds::LockTimeout) || e.HasCode(fb::gds::Deadlock) || e.HasCode(fb::gds::UpdateConflict))
        throw EBelgeMesgul(BelgeMesgulMesaji());
    throw e;
}

// One attempt at a whole save or delete in a save transaction of its own, which the steps commit:
// true when it went through. A conflict with another workstation's rows rolls it back and asks for
// another attempt until the wait is over; any other error rolls it back and goes on to the caller.
template <class F> bool Dene(fb::Database& Db, const QElapsedTimer& Sure, int BeklemeMs, F&& Adimlar) {
    try {
        TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(BeklemeMs));
        Adimlar(yazma.Tr);
        return true;
    } catch (const fb::FbError& e) {
        if (!KayitCakismasi(e)) throw;
        if (Sure.elapsed() > BeklemeMs) MesgulHatasi(e);
    }
    return false;
}

} // namespace

bool TBelgeZinciri::BelgeNoKullanilmis(fb::Transaction& Tr, const TIslemListesiKaydi& Baslik) {
    TSorguKapsami::THavuzKapsami havuz(fHavuz);
    return BelgeNoVarMi(fDb, Baslik.BELGE_NO, Baslik.ISLEM_KODU, &Tr);
}

int TBelgeZinciri::BelgeKaydet(TBelgeKaydi& Belge) {
    const bool yeni = Belge.Baslik.ISLEM_ID < 1 || Belge.Kopya;
    const bool efatura = !Belge.EFaturaSerisi.isEmpty();
    // A stored document keeps the number it was given.
    const bool noCekilsin =
        !efatura && Belge.BelgeNoCekilsin && (yeni || Belge.Baslik.BELGE_NO.trimmed().isEmpty());
    // Taken before the transaction: a counter has its own short one, and an id lost to a failed
    // save is only a gap.
    const int id = yeni ? fSayac.Yeni_Islem_ID() : Belge.Baslik.ISLEM_ID;
    // Another workstation saving, deleting or rebuilding the same document, or drawing from the
    // same series, goes first; this save waits its turn and then runs once. A new id is known to
    // nobody else yet.
    TKayitSirasi sira(fDb, BeklemeSuresiMs);
    {
        // The turns' and the chain's own single statements stay prepared for the next save; the
        // caller's steps below run outside the pool.
        TSorguKapsami::THavuzKapsami havuz(fHavuz);
        if (!yeni) sira.BelgeSirasiAl(id);
        if (efatura)
            sira.SeriSirasiAl(EFaturaKilitAlani);
        else if (noCekilsin || (yeni && (Belge.BelgeNoTekil || Belge.BelgeNoIlerlesin)))
            sira.SeriSirasiAl(BelgeNoSeriAlani(Belge.Baslik.ISLEM_KODU));
    }
    TIslemListesiKaydi baslik;
    const TBelgeTuruAdimlari* adimlar = TurAdimlariBul(Belge.Baslik.ISLEM_KODU);
    // A writer outside the turns (one that changes a header in place) can still collide with the
    // save: the whole save is one transaction, so it is rolled back and done again on the
    // committed rows, within the wait time.
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        baslik = Belge.Baslik;
        std::vector<TIslemKaydi> satirlar = Belge.Satirlar;
        if (Dene(fDb, sure, BeklemeSuresiMs, [&](fb::Transaction& tr) {
                TKayitOlusturmaBilgisi olusturma = Belge.Olusturma;
                TIslemListesiKaydi eski;
                bool eskiVar = false;
                if (!yeni) {
                    BaslikKilitle(tr, id);
                    if (Belge.OkunanSonKayit) {
                        TSorguKapsami::THavuzKapsami havuz(fHavuz);
                        const std::optional<TDateTime> kayitli = SonKayitOku(fDb, tr, id);
                        if (!kayitli || !AyniKayit(*kayitli, *Belge.OkunanSonKayit))
                            throw EBelgeDegistirilmis(BelgeDegistirilmisMesaji());
                    }
                    if (olusturma.KullaniciKodu.isEmpty() && olusturma.Zaman.isEmpty())
                        olusturma = KayitOlusturmaBilgisiAl(fDb, id, &tr);
                    if (Belge.EskiBelge) Belge.EskiBelge(tr, id, baslik, satirlar);
                    if (adimlar && adimlar->Kaydedilirken)
                        eskiVar = IslemListesiKaydiniOku(fDb, &tr, id, eski);
                    BelgeKayitlariniSil(tr, id);
                }
                // Nothing known of the creation (a new document, or rows lost earlier): this save creates it.
                if (olusturma.KullaniciKodu.isEmpty() && olusturma.Zaman.isEmpty())
                    olusturma = KayitOlusturmaBilgisiAl(fDb, 0);

                baslik.ISLEM_ID = id;
                baslik.ILK_OLUSTURMA = olusturma.Zaman;
                baslik.ILK_OLUSTURMA_KULNO = olusturma.KullaniciKodu;
                baslik.SON_OLUSTURMA = DateTimeUtils::Now();
                baslik.SON_OLUSTURMA_KULNO = AktifKullaniciKodu();
                if (efatura) {
                    baslik.EFATURADIR = true;
                    baslik.BELGE_NO = EFaturaNoCek(fDb, tr, Belge.EFaturaSerisi,
                                                   baslik.TARIH.toQDate().year(), BeklemeSuresiMs, true);
                } else if (noCekilsin) {
                    baslik.BELGE_NO = BelgeNoCek(fDb, tr, baslik.ISLEM_KODU, id, BeklemeSuresiMs, true);
                } else if (yeni && Belge.BelgeNoIlerlesin && !baslik.BELGE_NO.trimmed().isEmpty()) {
                    TSorguKapsami::THavuzKapsami havuz(fHavuz);
                    for (int i = 0; i < 100000 && BelgeNoVarMi(fDb, baslik.BELGE_NO, baslik.ISLEM_KODU, &tr);
                         ++i)
                        baslik.BELGE_NO = Donusumler::BelgeNoArttir(baslik.BELGE_NO, 1);
                } else if (yeni && Belge.BelgeNoTekil && BelgeNoKullanilmis(tr, baslik)) {
                    throw EBelgeNoKullanilmis(
                        baslik.BELGE_NO +
                        QStringLiteral("  Nolu Belge Daha Önceden Kayıt Edilmiştir. Aynı Numara "
                                       "ile tekrar kayıt yapılamaz"));
                }

                if (!fYazici) fYazici = std::make_unique<TBelgeYazici>(fDb, tr);
                TBelgeYazici& yazici = *fYazici;
                yazici.YeniKayit(tr);
                yazici.IslemListesiKaydiniYaz(baslik, Belge.OrjinalTutarKalsin);
                // The stamp as the server keeps it: what the next save of this document compares.
                if (Belge.OkunanSonKayit) {
                    TSorguKapsami::THavuzKapsami havuz(fHavuz);
                    if (const std::optional<TDateTime> kayitli = SonKayitOku(fDb, tr, id))
                        baslik.SON_OLUSTURMA = *kayitli;
                }
                for (TIslemKaydi satir : satirlar) {
                    satir.ISLEM_ID = id; // a document's lines carry its id, whatever the screen left in them
                    yazici.IslemKaydiniYaz(satir);
                }
                for (const TKambiyoKayitlari& k : Belge.YeniKambiyolar)
                    yazici.KambiyoKaydiniEkle(k);
                for (const TKambiyoKayitlari& k : Belge.DegisenKambiyolar)
                    yazici.KambiyoKaydiYaz(k);
                if (adimlar && adimlar->Kaydedilirken)
                    adimlar->Kaydedilirken(fDb, tr, eskiVar ? &eski : nullptr, baslik);
                if (Belge.IcAdimlar) Belge.IcAdimlar(tr, id);
                yazici.LogYaz(Belge.Kopya ? ltKopya : (yeni ? ltKayit : ltDegisti),
                              uint8_t(baslik.ISLEM_KODU), Belge.LogAciklama, id, baslik.TARIH,
                              Belge.LogBelgeNo.isEmpty() ? baslik.BELGE_NO : Belge.LogBelgeNo, baslik.TUTAR);
                if (fYevmiye) {
                    TSorguKapsami::THavuzKapsami havuz(fHavuz);
                    fYevmiye->BelgeEntegrasyonuYap(fDb, tr, id);
                }
                tr.Commit();
            }))
            break;
    }
    // Only after the commit: the next workstation in line reads this save's rows.
    sira.Birak();
    // The screen's images change only once the document is stored.
    Belge.Baslik = baslik;
    for (TIslemKaydi& s : Belge.Satirlar)
        s.ISLEM_ID = id;
    Belge.Olusturma = {baslik.ILK_OLUSTURMA_KULNO, baslik.ILK_OLUSTURMA};
    Belge.Kopya = false;
    if (Belge.OkunanSonKayit) Belge.OkunanSonKayit = baslik.SON_OLUSTURMA;
    return id;
}

bool TBelgeZinciri::BelgeyiSil(int IslemID, const QString& LogAciklama,
                               const std::function<void(fb::Transaction& Tr, int IslemID)>& IcAdimlar) {
    TKayitSirasi sira(fDb, BeklemeSuresiMs);
    sira.BelgeSirasiAl(IslemID);
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        bool vardi = false;
        if (Dene(fDb, sure, BeklemeSuresiMs, [&](fb::Transaction& tr) {
                BaslikKilitle(tr, IslemID);
                TIslemListesiKaydi baslik;
                vardi = IslemListesiKaydiniOku(fDb, &tr, IslemID, baslik);
                if (vardi)
                    if (const TBelgeTuruAdimlari* adimlar = TurAdimlariBul(baslik.ISLEM_KODU);
                        adimlar && adimlar->Silinirken)
                        adimlar->Silinirken(fDb, tr, baslik);
                if (vardi && IcAdimlar) IcAdimlar(tr, IslemID);
                BelgeKayitlariniSil(tr, IslemID);
                if (vardi)
                    LogYaz(fDb, tr, ltSilindi, uint8_t(baslik.ISLEM_KODU), LogAciklama, IslemID, baslik.TARIH,
                           baslik.BELGE_NO, baslik.TUTAR);
                tr.Commit();
                sira.Birak();
            }))
            return vardi;
    }
}

bool BelgeyiYukle(fb::Database& Db, int IslemID, TIslemListesiKaydi& Baslik,
                  std::vector<TIslemKaydi>& Satirlar, fb::Transaction* Tr) {
    Satirlar = IslemKayitlariniOku(Db, Tr, IslemID);
    return IslemListesiKaydiniOku(Db, Tr, IslemID, Baslik);
}

// ---- journal check ---------------------------------------------------------------------------------

TYevmiyeKontrolSonucu YevmiyeKontrolEt(fb::Database& Db, int IslemID) {
    TYevmiyeKontrolSonucu r;
    {
        TSorguKapsami q(
            Db, nullptr,
            QStringLiteral("SELECT ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) AS FARK FROM "
                           "MUHFISI WHERE ISLEM_ID = :ISLEMID GROUP BY ISLEM_ID, TARIH, ISLEM_TURU, "
                           "BELGE_NO HAVING ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) <> 0"));
        q.St().ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
        q.Calistir();
        const Currency fark = q.St().Eof() ? Currency() : AlanOkuma::Para(q.St().Fields(0));
        q.Bitir();
        if (fark.raw() != 0) {
            r.Mesaj =
                QStringLiteral(
                    "Yevmiye kaydının Borç ve Alacak Toplamları Eşit Değildir. Küsürat Yuvarlamalarından "
                    "Kaynaklanabilir. Gerekli Düzelmeleri yapınız. Kayıt işleminiz yapılacak fakat muhasebe "
                    "kayıtlarına bu işlem intikal etmeyecektir. \r\nTespit edilen fark : ") +
                SysUtils::FormatCurr(QStringLiteral("#,##0.00"), fark);
            r.Baslik = QStringLiteral("BORÇ ALACAK EŞİT DEĞİL!");
            return r;
        }
    }
    {
        TSorguKapsami q(
            Db, nullptr,
            QStringLiteral("SELECT FIRST 1 1 FROM MUHFISI WHERE ISLEM_ID = :ISLEMID AND (HESAP_KODU IS "
                           "NULL OR HESAP_KODU = '')"));
        q.St().ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
        q.Calistir();
        const bool eksik = !q.St().Eof();
        q.Bitir();
        if (eksik) {
            r.Mesaj = QStringLiteral(
                "Muhasebe Bağlantı hesap kodu tanımlanmamış hesap tespit edildi. kayıt işleminiz "
                "yapılacak fakat muhasebe kayıtlarınıza bu işlem intikal etmeyecektir.");
            r.Baslik = QStringLiteral("TANIMSIZ MUHASEBE BAĞLANTI KODU!");
            return r;
        }
    }
    // The first code of the voucher that the chart of accounts does not hold.
    TSorguKapsami q(
        Db, nullptr,
        QStringLiteral("SELECT DISTINCT m.HESAP_KODU FROM MUHFISI m WHERE m.ISLEM_ID = :ISLEMID AND "
                       "m.HESAP_KODU <> '' AND NOT EXISTS (SELECT 1 FROM HESAPPLANI h WHERE h.KOD = "
                       "m.HESAP_KODU)"));
    q.St().ParamByName(QStringLiteral("ISLEMID"))->SetAsInteger(IslemID);
    q.Calistir();
    const QString kod = q.St().Eof() ? QString() : q.St().Fields(0)->AsString();
    q.Bitir();
    if (!kod.isEmpty()) {
        r.Mesaj = kod + QStringLiteral(
                            "      Hesap kodu Hesap Planında bulunamadı. Hesap planında bu kodu "
                            "tanımlayınız. Kayıt işleminiz yapılacak fakat muhasebe kayıtlarına bu işlem "
                            "intikal etmeyecektir.");
        r.Baslik = QStringLiteral("HESAP PLANINDA BULUNAMAYAN HESAP KODU");
    }
    return r;
}

void YevmiyeKontrol(fb::Database& Db, int IslemID) {
    Variant acik;
    AyarDegeriOku(108, acik);
    if (acik.isNull() || acik.isEmpty() || !acik.toBool()) return;
    const TYevmiyeKontrolSonucu r = YevmiyeKontrolEt(Db, IslemID);
    if (r.Mesaj.isEmpty()) return;
    Kitaplik::EkranArayuzu().MesajPenceresi(r.Mesaj, r.Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
    // The chart-of-accounts report ends the check without the voucher window.
    if (r.Baslik != QLatin1String("HESAP PLANINDA BULUNAMAYAN HESAP KODU"))
        YevmiyeGosterimi().YevmiyeKaydiGoster(IslemID);
}

// ---- screen-side steps -----------------------------------------------------------------------------

void KayitEdiliyorGoster() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Kayıt Ediliyor.."), false);
}

namespace {
int gYeniKayitBekletme = 0;
bool gYeniKayitBekliyor = false;
} // namespace

void KayitTamamlandi(bool Goster) {
    // The pop-up ends the busy cursor itself.
    if (Goster)
        Kitaplik::IslemMesajiGoster(imtKayitTamam, QString(), true);
    else
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    ProgramAyarlari::TAyarKaynagi* ayarlar = ProgramAyarlari::AyarKaynagi();
    if (ayarlar && ayarlar->Acik() &&
        ayarlar->AlanDegeri(QStringLiteral("KAYDET_YENI")).toString() == QLatin1String("Evet")) {
        if (gYeniKayitBekletme > 0)
            gYeniKayitBekliyor = true;
        else
            EkranGecisleri().YeniKayitKomutu();
    }
}

void KayitYapilamadi() {
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

int BelgeyiKaydetEkrandan(fb::Database& Db, TBelgeKaydi& Belge) {
    SayacServisi::TSayacServisi sayac(&Db);
    try {
        return TBelgeZinciri(Db, sayac).BelgeKaydet(Belge);
    } catch (...) {
        KayitYapilamadi();
        throw;
    }
}

void YeniKaydiBekleterek(const std::function<void()>& Is) {
    const auto bitir = [] {
        if (--gYeniKayitBekletme == 0 && std::exchange(gYeniKayitBekliyor, false))
            EkranGecisleri().YeniKayitKomutu();
    };
    ++gYeniKayitBekletme;
    try {
        Is();
    } catch (...) {
        bitir();
        throw;
    }
    bitir();
}

void SiliniyorGoster() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Siliniyor..."), false);
}

void SilmeTamamlandi() {
    Kitaplik::IslemMesajiGoster(imtSilindi, QString(), true);
}

bool SilmeOnayi() {
    return Kitaplik::EkranArayuzu().MesajPenceresi(
               QStringLiteral("Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz"), QStringLiteral("DİKKAT !!"),
               Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir,
               nullptr) == Kitaplik::dgEvet;
}

} // namespace OrtakIslemler
