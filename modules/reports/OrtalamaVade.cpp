#include "modules/reports/OrtalamaVade.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/VadeHesaplari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <cmath>

namespace OrtalamaVade {

using AcikKalemler::TAcikKalem;

namespace {

constexpr int ikSilindi = 66;

TDateTime Bugun() {
    return TDateTime::fromQDate(QDate::currentDate());
}

// The document rows of the side without their links, latest due date first.
std::vector<TAcikKalem> Belgeler(fb::Database& Db, const QString& Kod, int HesapYonu) {
    std::vector<TAcikKalem> r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT I.ID, I.ISLEM_ID, I.TARIH, I.VADE, I.BELGE_NO, I.ISLEM_KODU, CASE :HESAPYONU WHEN 1 THEN "
        "I.BORC WHEN 2 THEN I.ALACAK END AS TUTAR FROM ISLEMLER I WHERE I.TABLO_KODU = 1 AND I.ISLEM_KODU <> "
        ":SILINDI AND I.CARI_KOD = :CARIKODU AND CASE :HESAPYONU WHEN 1 THEN I.BORC WHEN 2 THEN I.ALACAK END "
        "> 0 ORDER BY I.VADE DESC, I.BELGE_NO, I.ID"));
    q.ParamByName(QStringLiteral("HESAPYONU"))->SetAsInteger(HesapYonu);
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    q.ParamByName(QStringLiteral("CARIKODU"))->SetAsString(Kod);
    q.ExecQuery();
    while (!q.Eof()) {
        TAcikKalem k;
        k.ID = q.Fields(0)->AsInteger();
        k.ISLEM_ID = q.Fields(1)->IsNull() ? 0 : q.Fields(1)->AsInteger();
        k.TARIH = q.Fields(2)->IsNull() ? TDateTime() : TDateTime(std::floor(q.Fields(2)->AsDate().value));
        k.VADE = q.Fields(3)->IsNull() ? TDateTime() : TDateTime(std::floor(q.Fields(3)->AsDate().value));
        k.BELGE_NO = q.Fields(4)->IsNull() ? QString() : q.Fields(4)->AsString().trimmed();
        k.ISLEM_KODU = q.Fields(5)->IsNull() ? 0 : q.Fields(5)->AsInteger();
        k.TUTAR = q.Fields(6)->IsNull() ? Currency() : q.Fields(6)->AsCurrency();
        r.push_back(k);
        q.Next();
    }
    q.Close();
    tr.Commit();
    return r;
}

} // namespace

Currency CariBakiyesi(fb::Database& Db, const QString& CariKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) FROM ISLEMLER WHERE "
                            "TABLO_KODU = 1 AND ISLEM_KODU <> :SILINDI AND CARI_KOD = :CARIKODU"));
    q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(ikSilindi);
    q.ParamByName(QStringLiteral("CARIKODU"))->SetAsString(CariKodu.trimmed());
    q.ExecQuery();
    const Currency r = q.Eof() || q.Fields(0)->IsNull() ? Currency() : q.Fields(0)->AsCurrency();
    q.Close();
    tr.Commit();
    return r;
}

std::vector<TAcikKalem> BakiyeyiDagit(const std::vector<TAcikKalem>& VadeAzalan, Currency Bakiye) {
    std::vector<TAcikKalem> r;
    Currency b = Bakiye;
    for (const TAcikKalem& k : VadeAzalan) {
        if (b <= Currency()) break;
        TAcikKalem s = k;
        s.KapananVar = true;
        if (b >= k.TUTAR) {
            s.KAPANAN_TUTAR = Currency();
            s.KALAN_TUTAR = k.TUTAR;
        } else {
            s.KAPANAN_TUTAR = k.TUTAR - b;
            s.KALAN_TUTAR = b;
        }
        b -= k.TUTAR;
        r.push_back(s);
    }
    return r;
}

void Hesapla(std::vector<TSatir>& Satirlar, const TKosullar& K, TSonuc& Sonuc) {
    const TDateTime hesapTarihi = K.HesapTarihi.isEmpty() ? Bugun() : K.HesapTarihi;

    // Average due date of the open items and the running balance.
    std::vector<FaizHesaplari::TVadeliTutar> vadeler;
    QList<OrtakIslemler::TVadeSatiri> footer;
    Currency bakiye;
    for (TSatir& s : Satirlar) {
        bakiye += s.KALAN_TUTAR;
        s.BAKIYE = bakiye;
        vadeler.push_back({s.VADE, s.KALAN_TUTAR});
        footer.append({s.KALAN_TUTAR, s.VADE});
    }
    const FaizHesaplari::TOrtalama ort = FaizHesaplari::AgirlikliOrtalama(vadeler);
    Sonuc.OrtalamaVade = ort.Vade;
    Sonuc.OrtalamaGun =
        ort.Vade != 0 ? int(FaizHesaplari::YuvarlaCift(ort.Vade - std::floor(hesapTarihi.value))) : 0;

    // Days and interest of each row.
    const TDateTime referans =
        K.Yontem == fyAdat && !K.OdemelerOrtVade.isEmpty() ? K.OdemelerOrtVade : hesapTarihi;
    Currency faizToplami, kalanToplami;
    for (TSatir& s : Satirlar) {
        if (K.Yontem == fyAdat) {
            s.GUN_SAYISI = Currency::fromDouble(s.VADE.value - referans.value);
            s.FAIZ = FaizHesaplari::KademeliFaiz(K.YillikFaizOrani, s.KALAN_TUTAR, K.YillikGunSayisi,
                                                 -s.GUN_SAYISI);
            s.VadeDurumu = FaizHesaplari::VadeDurumu(s.GUN_SAYISI);
        } else {
            const double gun = std::floor(s.VADE.value) - std::floor(hesapTarihi.value);
            s.GUN_SAYISI = Currency::fromDouble(gun);
            s.FAIZ =
                FaizHesaplari::TekYuvarlamaFaiz(K.YillikFaizOrani, s.KALAN_TUTAR, K.YillikGunSayisi, -gun);
        }
        faizToplami += s.FAIZ;
        kalanToplami += s.KALAN_TUTAR;
    }

    Sonuc.HesapBakiyesi = ort.Toplam;
    if (!Satirlar.empty()) {
        Sonuc.VadeTarihiOrtalamasi = OrtakIslemler::GridOrtalamaVadeTarihi(footer);
        Sonuc.VadeFarki = Donusumler::TutarYuvarlaCurrency(faizToplami);
        Sonuc.HesapBakiyesi = Donusumler::TutarYuvarlaCurrency(kalanToplami);
        Sonuc.GenelBakiye = Sonuc.HesapBakiyesi + Sonuc.VadeFarki;
    }
}

TSonuc AcikBelgeleriListele(fb::Database& Db, const TKosullar& K) {
    TSonuc r;
    const QString kod = K.CariKodu.trimmed();
    const AcikKalemler::TYonler yon = AcikKalemler::HesapTipiYonleri(K.HesapTipi);
    std::vector<TAcikKalem> kalemler;
    if (K.Otomatik) {
        if (!kod.isEmpty()) kalemler = BakiyeyiDagit(Belgeler(Db, kod, yon.Belgeler), CariBakiyesi(Db, kod));
    } else if (!kod.isEmpty()) {
        kalemler = AcikKalemler::Listele(Db, kod, yon.Belgeler, false);
        r.KapanmamisKayitVar = AcikKalemler::KapanmamisKayitVarMi(Db, yon.Odemeler, kod);
    }
    for (const TAcikKalem& k : kalemler) {
        TSatir s;
        static_cast<TAcikKalem&>(s) = k;
        r.Satirlar.push_back(s);
    }
    Hesapla(r.Satirlar, K, r);
    return r;
}

TOdemeOzeti OdemeleriHesapla(const std::vector<FaizHesaplari::TVadeliTutar>& Odemeler, Currency HesapBakiyesi,
                             Currency VadeFarki) {
    TOdemeOzeti r;
    QList<OrtakIslemler::TVadeSatiri> satirlar;
    Currency toplam;
    for (const FaizHesaplari::TVadeliTutar& o : Odemeler) {
        satirlar.append({o.Tutar, o.Vade});
        toplam += o.Tutar;
    }
    r.OrtalamaVade = OrtakIslemler::GridOrtalamaVadeTarihi(satirlar);
    r.OdenenTutar = Donusumler::TutarYuvarlaCurrency(toplam);
    r.KalanBakiye = HesapBakiyesi - r.OdenenTutar;
    r.KalanVadeFarki = r.KalanBakiye <= Currency() ? r.KalanBakiye + VadeFarki : VadeFarki;
    return r;
}

} // namespace OrtalamaVade

namespace OrtalamaVade {

Currency YillikFaizAyari() {
    ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi();
    if (!a || !a->Acik()) return Currency();
    const Variant v = a->AlanDegeri(QStringLiteral("YILLIK_FAIZ"));
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

} // namespace OrtalamaVade
