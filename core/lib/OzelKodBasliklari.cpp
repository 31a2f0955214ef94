#include "core/lib/OzelKodBasliklari.h"

#include <QHash>

namespace OzelKodBasliklari {

namespace {

QHash<QString, TOgeKurali> Tablo() {
    QHash<QString, TOgeKurali> t;
    auto ekle = [&](const QString& ad, const QString& baslik, const QString& ek, TGorunurluk g,
                    QStringList alanlar) {
        t.insert(ad, TOgeKurali{baslik, ek, g, std::move(alanlar)});
    };
    for (int i = 1; i <= 10; ++i) {
        const QString alan = QStringLiteral("OZEL_KOD%1").arg(i);
        ekle(QStringLiteral("LOZELKOD%1").arg(i), alan, QString(), i <= 4 ? grDoluysa : grDegismez, {alan});
        ekle(QStringLiteral("LGOZELKOD%1").arg(i), QString(), QString(), grDoluysa, {alan});
        if (i <= 4) ekle(QStringLiteral("LOZELKOD%1GRUP").arg(i), QString(), QString(), grDoluysa, {alan});
    }
    ekle(QStringLiteral("LOZELKODLARGRUP"), QString(), QString(), grHerhangiDolu,
         {QStringLiteral("OZEL_KOD1"), QStringLiteral("OZEL_KOD2"), QStringLiteral("OZEL_KOD3"),
          QStringLiteral("OZEL_KOD4")});
    ekle(QStringLiteral("LTAKIPNO"), QStringLiteral("TAKIPKODUACIKLAMA"), QString(), grEvet,
         {QStringLiteral("TAKIP_NO")});
    for (int i = 1; i <= 3; ++i) {
        const QString tarih = QStringLiteral("OZELTARIH%1ACIKLAMA").arg(i);
        const QString tutar = QStringLiteral("OZELTUTAR%1ACIKLAMA").arg(i);
        ekle(QStringLiteral("DXGOZELTARIH%1").arg(i), tarih, QString(), grDoluysa, {tarih});
        ekle(QStringLiteral("DXGOZELTUTAR%1").arg(i), tutar, QString(), grDoluysa, {tutar});
    }
    // Master-record captions: the setting followed by " :".
    const QString ek = QStringLiteral(" :");
    auto kart = [&](const QString& on, const QString& alanOn, int kod, int tarih, int tutar) {
        for (int i = 1; i <= kod; ++i)
            ekle(QStringLiteral("L%1OZELKOD%2").arg(on).arg(i),
                 QStringLiteral("%1_OZEL_KOD%2").arg(alanOn).arg(i), ek, grDegismez, {});
        for (int i = 1; i <= tarih; ++i)
            ekle(QStringLiteral("L%1OZELTARIH%2").arg(on).arg(i),
                 QStringLiteral("%1_OZEL_TARIH%2").arg(alanOn).arg(i), ek, grDegismez, {});
        for (int i = 1; i <= tutar; ++i)
            ekle(QStringLiteral("L%1OZELTUTAR%2").arg(on).arg(i),
                 QStringLiteral("%1_OZEL_TUTAR%2").arg(alanOn).arg(i), ek, grDegismez, {});
    };
    kart(QStringLiteral("CARI"), QStringLiteral("CARI"), 4, 2, 2);
    kart(QStringLiteral("BANKA"), QStringLiteral("BANKA"), 4, 2, 2);
    kart(QStringLiteral("STOK"), QStringLiteral("STOK"), 4, 2, 2);
    kart(QStringLiteral("UYE"), QStringLiteral("UYE"), 6, 3, 3);
    auto evet = [&](std::initializer_list<const char*> adlar, QStringList alanlar, TGorunurluk g = grEvet) {
        for (const char* a : adlar)
            ekle(QString::fromLatin1(a), QString(), QString(), g, alanlar);
    };
    evet({"LDOVIZGRUP", "LDOVIZGRUP2", "LALTRAPOR", "LALTDOVIZ", "LYBELGEPARABIRIMI"},
         {QStringLiteral("DOVIZ_TAKIBI_VAR")});
    evet({"DXGRAPORDOVIZ", "DXGRAPORDOVIZ2", "DXGRAPORDOVIZ3"}, {QStringLiteral("RAPORDOVIZ")},
         grEvetVeyaBos);
    evet({"LITHALATDOSYA"}, {QStringLiteral("ITHALATDOSYA")});
    evet({"LIHRACATDOSYA", "LGUMRUKBEYANNO"}, {QStringLiteral("IHRACATDOSYA")});
    evet({"LITHALATIHRACATGRUP"}, {QStringLiteral("IHRACATDOSYA"), QStringLiteral("ITHALATDOSYA")});
    evet({"LBARKODGRUP"}, {QStringLiteral("BARKODLU_CALISMA")});
    evet({"LGENISACIKLAMAGRUP"}, {QStringLiteral("GENIS_ACIKLAMA_VAR")});
    evet({"LENTEGREGRUP"}, {QStringLiteral("ENTEGRE_SECENEGI")});
    evet({"LIRSALIYEGRUP", "LIRSALIYEGRUP2"}, {QStringLiteral("IRSALIYE_GORUNSUN")});
    evet({"DXPLASIYER"}, {QStringLiteral("PLASIYER")});
    evet({"LDEPO"}, {QStringLiteral("DEPO")});
    evet({"LVADE"}, {QStringLiteral("VADE")});
    evet({"LFATURATIPI"}, {QStringLiteral("FATURA_TIPI")});
    evet({"LILISKILICARI"}, {QStringLiteral("ILISKILI_CARI")});
    evet({"LISKONTOLAR", "LISKONTODOVIZ"}, {QStringLiteral("ISKONTO")});
    evet({"LSTOKEKACIKLAMA"}, {QStringLiteral("STOK_EK_ACIKLAMA")});
    evet({"LYFIYATBILGISI"}, {QStringLiteral("STOK_FIYAT_BILGILERI")});
    evet({"LHIZLISATIREKLE"}, {QStringLiteral("HIZLI_SATIR_EKLE")}, grEvetVeyaBos);
    evet({"DXGISLEMTARIHI"}, {QStringLiteral("ISLEMTARIHI")}, grEvetVeyaBos);
    evet({"DXGHATIRLATMA"}, {QStringLiteral("HATIRLATMA")}, grEvetVeyaBos);
    return t;
}

} // namespace

std::optional<TOgeKurali> OgeKurali(const QString& BilesenAdi) {
    static const QHash<QString, TOgeKurali> t = Tablo();
    const auto it = t.constFind(BilesenAdi.toUpper());
    if (it == t.constEnd()) return std::nullopt;
    return *it;
}

TOgeSonucu KuraliUygula(const TOgeKurali& Kural, const std::function<QString(const QString& Alan)>& Ayar) {
    TOgeSonucu s;
    if (!Kural.BaslikAlani.isEmpty()) {
        const QString b = Ayar(Kural.BaslikAlani);
        if (!b.isEmpty()) s.Baslik = b + Kural.BaslikEki;
    }
    const QStringList& a = Kural.GorunurlukAlanlari;
    switch (Kural.Gorunurluk) {
    case grDegismez:
        break;
    case grDoluysa:
        s.Gorunur = !Ayar(a.value(0)).isEmpty();
        break;
    case grHerhangiDolu:
    case grEvet: {
        bool g = false;
        for (const QString& alan : a) {
            const QString v = Ayar(alan);
            if (Kural.Gorunurluk == grEvet ? v == QStringLiteral("Evet") : !v.isEmpty()) g = true;
        }
        s.Gorunur = g;
        break;
    }
    case grEvetVeyaBos: {
        const QString v = Ayar(a.value(0));
        s.Gorunur = v.isEmpty() || v == QStringLiteral("Evet");
        break;
    }
    }
    return s;
}

} // namespace OzelKodBasliklari
