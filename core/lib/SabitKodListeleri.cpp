#include "core/lib/SabitKodListeleri.h"

namespace SabitKodListeleri {

namespace {

struct TTevkifat {
    const char* Kod;
    const char* Aciklama;
    const char* ListeMetni; // where the list shows another text
};

// clang-format off
const TTevkifat Tevkifatlar[] = {
    {"601", "Yapım işleri ile bu işlerle birlikte ifa edilen mühendislik", nullptr},
    {"602", "Etüt, plan-proje, danışmanlık, denetim vb", nullptr},
    {"603", "Makine, teçhizat, demirbaş ve taşitlara ait tadil, bakım, onarım", nullptr},
    {"604", "Yemek servis hizmeti", nullptr},
    {"605", "Organizasyon hizmeti", nullptr},
    {"606", "İşgücü temin hizmetleri", nullptr},
    {"607", "Özel güvenlik hizmeti", nullptr},
    {"608", "Yapı denetim hizmetleri", nullptr},
    {"609", "Fason olarak yaptirilan tekstil ve konfeksiyon işleri, çanta ve ayakkabı dikim işleri ve bu "
            "işlere aracılık hizmetleri", nullptr},
    {"610", "Turistik mağazalara verilen müşteri bulma/ götürme hizmetleri", nullptr},
    {"611", "Spor kulüplerinin yayın, reklam ve isim hakkı gelirlerine konu işlemleri", nullptr},
    {"612", "Temizlik hizmeti", nullptr},
    {"613", "Çevre ve bahçe bakım hizmetleri", nullptr},
    {"614", "Servis taşımacıliğı", nullptr},
    {"615", "Her türlü baskı ve basim hizmetleri", nullptr},
    {"616", "5018 sayılı kanuna ekli cetvellerdeki idare,kurum ve kuruşlara yapılan diğer hizmetler",
            "5018 sayili kanuna ekli cetvellerdeki idare,kurum ve kuruşlara yapılan diğer hizmetler"},
    {"617", "Hurda metalden elde edilen külçe teslimleri", nullptr},
    {"618", "Hurda metalden elde edilenler dışındaki bakir, çinko ve alüminyum külçe teslimleri", nullptr},
    {"619", "Bakır, çinko ve alüminyum ürünlerinin teslimi", "Bakir, çinko ve alüminyum ürünlerinin teslimi"},
    {"620", "İstisnadan vazgeçenlerin hurda ve atık teslimi", "istisnadan vazgeçenlerin hurda ve atık teslimi"},
    {"621", "Metal, plastik, lastik, kauçuk, kâğit ve cam hurda ve atıklardan elde edilen hammadde teslimi",
            nullptr},
    {"622", "Pamuk, tiftik, yün ve yapağı ile ham post ve deri teslimleri",
            "Pamuk, tiftik, yün ve yapaği ile ham post ve deri teslimleri"},
    {"623", "Ağaç ve orman ürünleri teslimi", nullptr},
};
// clang-format on

QString U(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

const std::vector<TKodOgesi>& OtvListeleri() {
    static const std::vector<TKodOgesi> liste = {
        {QString(), QString()},
        {QStringLiteral("0071"), QStringLiteral("ÖTV 1. LİSTE")},
        {QStringLiteral("9077"), QStringLiteral("ÖTV 2. LİSTE")},
        {QStringLiteral("0073"), QStringLiteral("ÖTV 3. LİSTE")},
        {QStringLiteral("0074"), QStringLiteral("ÖTV 4. LİSTE")},
        {QStringLiteral("0075"), QStringLiteral("ÖTV 3A LİSTE")},
        {QStringLiteral("0076"), QStringLiteral("ÖTV 3B LİSTE")},
        {QStringLiteral("0077"), QStringLiteral("ÖTV 3C LİSTE")},
    };
    return liste;
}

void TevkifatKodlariMetni(const QString& Kod, bool Kisa, QString& Metin) {
    const QString kod = Kod.trimmed();
    if (kod.isEmpty()) {
        Metin.clear();
        return;
    }
    QString aciklama = QStringLiteral("Diğer");
    for (const TTevkifat& t : Tevkifatlar)
        if (kod == QLatin1String(t.Kod)) {
            aciklama = U(t.Aciklama);
            break;
        }
    Metin = Kisa ? QStringLiteral("KDV.Tev.-") + aciklama.left(18) + QStringLiteral("..") : aciklama;
}

QString TevkifatKodlariMetni(const QString& Kod, bool Kisa) {
    QString m;
    TevkifatKodlariMetni(Kod, Kisa, m);
    return m;
}

const std::vector<TKodOgesi>& TevkifatListesi() {
    static const std::vector<TKodOgesi> liste = [] {
        std::vector<TKodOgesi> l{{QString(), QString()}};
        for (const TTevkifat& t : Tevkifatlar) {
            const QString kod = QString::fromLatin1(t.Kod);
            l.push_back({kod, kod + QStringLiteral(" - ") + U(t.ListeMetni ? t.ListeMetni : t.Aciklama)});
        }
        l.push_back({QStringLiteral("650"), QStringLiteral("650 - Diğer")});
        return l;
    }();
    return liste;
}

void TeslimSekliMetni(const QString& Tur, QString& Metin) {
    static const char* const adlar[] = {"Müşteri Adresinde", "Kargo/Posta", "Kendisi Teslim Aldı",
                                        "Talimatla Başkasına Teslim Edildi"};
    for (int i = 0; i < 4; ++i)
        if (Tur == QString::number(i)) {
            Metin = U(adlar[i]);
            return;
        }
}

void HesapTipiMetni(int Tur, QString& Metin) {
    static const char* const adlar[] = {" ALICI",      " SATICI",       " ALICI / SATICI",
                                        " ORTAK",      " PERSONEL",     " DİĞER",
                                        " POTANSİYEL", " ESKİ MÜŞTERİ", " ŞÜPHELİ ALACAK"};
    if (Tur >= 0 && Tur < 9) Metin = U(adlar[Tur]);
}

} // namespace SabitKodListeleri
