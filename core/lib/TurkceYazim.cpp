#include "core/lib/TurkceYazim.h"

#include <QHash>
#include <QLocale>

namespace TurkceYazim {

namespace {

// In capitals, ASCII on the left. Words whose capitals need no change are here for their small
// letters ("HIZLI": "Hızlı", not "Hizli"). Two misspellings of "FİNANS" and "FİNANSMAN" that
// class names carry are taken too.
constexpr std::pair<const char16_t*, const char16_t*> kKelimeler[] = {
    {u"ACIK", u"AÇIK"},
    {u"ACIKLAMA", u"AÇIKLAMA"},
    {u"ACIKLAMASI", u"AÇIKLAMASI"},
    {u"ACILIS", u"AÇILIŞ"},
    {u"ADRESI", u"ADRESİ"},
    {u"AIDAT", u"AİDAT"},
    {u"AIDATLAR", u"AİDATLAR"},
    {u"ALICI", u"ALICI"},
    {u"ALIM", u"ALIM"},
    {u"ALINAN", u"ALINAN"},
    {u"ALINDI", u"ALINDI"},
    {u"ALINDIGI", u"ALINDIĞI"},
    {u"ALIS", u"ALIŞ"},
    {u"ANALIZI", u"ANALİZİ"},
    {u"AYARLARI", u"AYARLARI"},
    {u"AYRINTILI", u"AYRINTILI"},
    {u"BAKIYE", u"BAKİYE"},
    {u"BAKIYELER", u"BAKİYELER"},
    {u"BAKIYESI", u"BAKİYESİ"},
    {u"BASIMI", u"BASIMI"},
    {u"BAZINDA", u"BAZINDA"},
    {u"BAZLI", u"BAZLI"},
    {u"BENZERI", u"BENZERİ"},
    {u"BILGI", u"BİLGİ"},
    {u"BILGILERI", u"BİLGİLERİ"},
    {u"BILGISI", u"BİLGİSİ"},
    {u"BIRIM", u"BİRİM"},
    {u"BIRIMI", u"BİRİMİ"},
    {u"BORC", u"BORÇ"},
    {u"BORCU", u"BORCU"},
    {u"CAGRI", u"ÇAĞRI"},
    {u"CAGRILAR", u"ÇAĞRILAR"},
    {u"CARI", u"CARİ"},
    {u"CARILER", u"CARİLER"},
    {u"CEK", u"ÇEK"},
    {u"CEKI", u"ÇEKİ"},
    {u"CEKILEN", u"ÇEKİLEN"},
    {u"CIKIS", u"ÇIKIŞ"},
    {u"CIKISI", u"ÇIKIŞI"},
    {u"CINSI", u"CİNSİ"},
    {u"DAIRESI", u"DAİRESİ"},
    {u"DEFTERI", u"DEFTERİ"},
    {u"DEGER", u"DEĞER"},
    {u"DEGERI", u"DEĞERİ"},
    {u"DEGERLEME", u"DEĞERLEME"},
    {u"DEGISTIR", u"DEĞİŞTİR"},
    {u"DEMIRBAS", u"DEMİRBAŞ"},
    {u"DETAYLI", u"DETAYLI"},
    {u"DONEMSEL", u"DÖNEMSEL"},
    {u"DOSYALARI", u"DOSYALARI"},
    {u"DOSYASI", u"DOSYASI"},
    {u"DOVIZ", u"DÖVİZ"},
    {u"DOVIZLI", u"DÖVİZLİ"},
    {u"DURUMU", u"DURUMU"},
    {u"EDILEN", u"EDİLEN"},
    {u"EKRANI", u"EKRANI"},
    {u"EKSIK", u"EKSİK"},
    {u"ETIKET", u"ETİKET"},
    {u"FAALIYET", u"FAALİYET"},
    {u"FARKI", u"FARKI"},
    {u"FATURALARI", u"FATURALARI"},
    {u"FATURASI", u"FATURASI"},
    {u"FINANS", u"FİNANS"},
    {u"FINASMAN", u"FİNANSMAN"},
    {u"FINNAS", u"FİNANS"},
    {u"FIRMA", u"FİRMA"},
    {u"FIS", u"FİŞ"},
    {u"FISI", u"FİŞİ"},
    {u"FISLERI", u"FİŞLERİ"},
    {u"FIYAT", u"FİYAT"},
    {u"FIYATI", u"FİYATI"},
    {u"GECMIS", u"GEÇMİŞ"},
    {u"GECMISI", u"GEÇMİŞİ"},
    {u"GELIR", u"GELİR"},
    {u"GIDEN", u"GİDEN"},
    {u"GIDER", u"GİDER"},
    {u"GIRIS", u"GİRİŞ"},
    {u"GIRISI", u"GİRİŞİ"},
    {u"GIZLI", u"GİZLİ"},
    {u"GONDER", u"GÖNDER"},
    {u"GONDERIM", u"GÖNDERİM"},
    {u"GORMEYEN", u"GÖRMEYEN"},
    {u"GORUSME", u"GÖRÜŞME"},
    {u"GUN", u"GÜN"},
    {u"GUNCELLEME", u"GÜNCELLEME"},
    {u"GUNLUK", u"GÜNLÜK"},
    {u"HAREKETLERI", u"HAREKETLERİ"},
    {u"HAZIR", u"HAZIR"},
    {u"HESAPLARI", u"HESAPLARI"},
    {u"HIZLI", u"HIZLI"},
    {u"IADE", u"İADE"},
    {u"IADELERI", u"İADELERİ"},
    {u"IADESI", u"İADESİ"},
    {u"IHRAC", u"İHRAÇ"},
    {u"IHRACAT", u"İHRACAT"},
    {u"IKINCI", u"İKİNCİ"},
    {u"IL", u"İL"},
    {u"ILCE", u"İLÇE"},
    {u"ILGILI", u"İLGİLİ"},
    {u"ILI", u"İLİ"},
    {u"IRSALIYE", u"İRSALİYE"},
    {u"IRSALIYESI", u"İRSALİYESİ"},
    {u"ISIM", u"İSİM"},
    {u"ISKONTO", u"İSKONTO"},
    {u"ISLEM", u"İŞLEM"},
    {u"ISLEMI", u"İŞLEMİ"},
    {u"ISLEMLER", u"İŞLEMLER"},
    {u"ISLETME", u"İŞLETME"},
    {u"ITHALAT", u"İTHALAT"},
    {u"KARSILASTIRMA", u"KARŞILAŞTIRMA"},
    {u"KARSILIKSIZ", u"KARŞILIKSIZ"},
    {u"KAYIT", u"KAYIT"},
    {u"KAYITLARI", u"KAYITLARI"},
    {u"KAYITLI", u"KAYITLI"},
    {u"KISI", u"KİŞİ"},
    {u"KONSIYE", u"KONSİYE"},
    {u"KOSUL", u"KOŞUL"},
    {u"KREDI", u"KREDİ"},
    {u"KULLANICI", u"KULLANICI"},
    {u"LISTE", u"LİSTE"},
    {u"LISTESI", u"LİSTESİ"},
    {u"MIKTAR", u"MİKTAR"},
    {u"MIKTARI", u"MİKTARI"},
    {u"MIZAN", u"MİZAN"},
    {u"MUAVIN", u"MUAVİN"},
    {u"MUSAVIR", u"MÜŞAVİR"},
    {u"MUSTAHSIL", u"MÜSTAHSİL"},
    {u"MUSTERI", u"MÜŞTERİ"},
    {u"NAKIT", u"NAKİT"},
    {u"ODEME", u"ÖDEME"},
    {u"ODEMELER", u"ÖDEMELER"},
    {u"ODEMESI", u"ÖDEMESİ"},
    {u"ODENMEMIS", u"ÖDENMEMİŞ"},
    {u"ONAYI", u"ONAYI"},
    {u"OZEL", u"ÖZEL"},
    {u"OZET", u"ÖZET"},
    {u"PIVOT", u"PİVOT"},
    {u"PLANI", u"PLANI"},
    {u"PLASIYER", u"PLASİYER"},
    {u"RECETE", u"REÇETE"},
    {u"RECETESI", u"REÇETESİ"},
    {u"RISK", u"RİSK"},
    {u"SAIR", u"SAİR"},
    {u"SATICI", u"SATICI"},
    {u"SATIR", u"SATIR"},
    {u"SATIS", u"SATIŞ"},
    {u"SATISLAR", u"SATIŞLAR"},
    {u"SECIM", u"SEÇİM"},
    {u"SEHIR", u"ŞEHİR"},
    {u"SEKLI", u"ŞEKLİ"},
    {u"SERVIS", u"SERVİS"},
    {u"SERVISTEKI", u"SERVİSTEKİ"},
    {u"SIFIRLA", u"SIFIRLA"},
    {u"SIFRE", u"ŞİFRE"},
    {u"SIPARIS", u"SİPARİŞ"},
    {u"SIRA", u"SIRA"},
    {u"SUBE", u"ŞUBE"},
    {u"SURESI", u"SÜRESİ"},
    {u"TAHSILAT", u"TAHSİLAT"},
    {u"TAHSILATI", u"TAHSİLATI"},
    {u"TAHSILATLARI", u"TAHSİLATLARI"},
    {u"TAKSIT", u"TAKSİT"},
    {u"TAKSITLER", u"TAKSİTLER"},
    {u"TARIH", u"TARİH"},
    {u"TARIHI", u"TARİHİ"},
    {u"TARIHLERI", u"TARİHLERİ"},
    {u"TEKLIF", u"TEKLİF"},
    {u"TEKNIK", u"TEKNİK"},
    {u"TESLIM", u"TESLİM"},
    {u"TESLIMAT", u"TESLİMAT"},
    {u"TIPI", u"TİPİ"},
    {u"TUM", u"TÜM"},
    {u"TURU", u"TÜRÜ"},
    {u"TUTARI", u"TUTARI"},
    {u"ULKE", u"ÜLKE"},
    {u"UNVANI", u"ÜNVANI"},
    {u"URETIM", u"ÜRETİM"},
    {u"URUNLER", u"ÜRÜNLER"},
    {u"UYE", u"ÜYE"},
    {u"VADESI", u"VADESİ"},
    {u"VERGI", u"VERGİ"},
    {u"VERI", u"VERİ"},
    {u"VERILDI", u"VERİLDİ"},
    {u"VERILEN", u"VERİLEN"},
    {u"VIRMAN", u"VİRMAN"},
    {u"YAPABILSIN", u"YAPABİLSİN"},
    {u"YARDIM", u"YARDIM"},
    {u"YASLANDIRMA", u"YAŞLANDIRMA"},
    {u"YETKILI", u"YETKİLİ"},
    {u"YETKISI", u"YETKİSİ"},
    {u"YEVMIYE", u"YEVMİYE"},
    {u"YONETIM", u"YÖNETİM"},
    {u"YONETIMI", u"YÖNETİMİ"},
    {u"YUK", u"YÜK"},
};

const QHash<QString, QString>& Sozluk() {
    static const QHash<QString, QString> s = [] {
        QHash<QString, QString> h;
        for (const auto& [ascii, turkce] : kKelimeler)
            h.insert(QString::fromUtf16(ascii), QString::fromUtf16(turkce));
        return h;
    }();
    return s;
}

bool AsciiHarf(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString Kelime(const QString& k) {
    const QString ust = k.toUpper(); // ASCII only: the C case rules suffice
    const auto it = Sozluk().constFind(ust);
    if (it == Sozluk().constEnd()) return k;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (k == ust) return *it;
    if (k == k.toLower()) return tr.toLower(*it);
    if (k.front().isUpper() && k.mid(1) == k.mid(1).toLower()) return it->left(1) + tr.toLower(it->mid(1));
    return k; // mixed case: a name, left alone
}

} // namespace

QString HarfleriDuzelt(const QString& Metin) {
    QString r;
    r.reserve(Metin.size());
    qsizetype i = 0;
    while (i < Metin.size()) {
        if (!AsciiHarf(Metin[i])) {
            r += Metin[i++];
            continue;
        }
        qsizetype j = i;
        while (j < Metin.size() && (AsciiHarf(Metin[j]) || Metin[j].unicode() > 127) && Metin[j].isLetter())
            ++j;
        const QString k = Metin.mid(i, j - i);
        bool ascii = true;
        for (QChar c : k)
            ascii = ascii && c.unicode() < 128;
        r += ascii ? Kelime(k) : k;
        i = j;
    }
    return r;
}

} // namespace TurkceYazim
