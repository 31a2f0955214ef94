// The main window with a screen open in its work area (no firm-year behind it).
#include "Samples.h"
#include "app/Ana.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/ui/Ribbon.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

class TOrnekCariKarti : public TOlcekliFrame {
public:
    TOrnekCariKarti() {
        auto* k = new TFrameKontrol(this);
        k->Baslik = QStringLiteral("Cari Hesap Kartı");
        k->Komutlar = {fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir, fkDetaylar, fkBul, fkKapat};
        auto* f = new QFormLayout(this);
        f->setContentsMargins(16, 16, 16, 16);
        const std::pair<const char*, const char*> alanlar[] = {
            {"Cari Kodu", "120 01 0001"},    {"Ünvanı", "Çağlar Ticaret Ltd. Şti."},
            {"Vergi Dairesi", "Kadıköy"},    {"Vergi No", "1234567890"},
            {"Adres", "Bağdat Cad. No: 12"}, {"İl / İlçe", "İstanbul / Kadıköy"},
            {"Bakiye", "1.234.567,89"},
        };
        for (const auto& [baslik, deger] : alanlar) {
            auto* e = new QLineEdit(QString::fromUtf8(deger));
            e->setMaximumWidth(320);
            f->addRow(QString::fromUtf8(baslik), e);
        }
    }
};

const TFrameSinifi& OrnekSinif() {
    static const TFrameSinifi s{QStringLiteral("TOrnekCariKarti"), [] { return new TOrnekCariKarti; }};
    return s;
}

} // namespace

KAVLOR_SAMPLE("app-main") {
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto* ana = new TAna(o);
    ana->setAttribute(Qt::WA_DeleteOnClose);
    Kitaplik::Oturum().Kullanici.Tema = QStringLiteral("0");
    ana->Tema().TemayiUygula();
    ana->Ribbon()->SetDocumentName(QStringLiteral("Çağlar Ticaret Ltd. Şti. (2026)"));
    FrameSinifiKaydet(OrnekSinif());
    ana->resize(1280, 760);
    ana->EkranAc(&OrnekSinif());
    return ana;
}
