#include "modules/documents/screens/DovizKurlariPaneli.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/DovizKurlari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaExpressKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace OrtakIslemler;

namespace {

constexpr auto KurBicimi = ",0.0000;-,0.0000;''";

// The currency's number among the program's currencies; -1 for one it does not know.
int DovizCinsiNo(const QString& Kod) {
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        if (DovizKoduMetni(i) == Kod) return i;
    return -1;
}

} // namespace

QString KurBultenTarihi(const QString& SorguTarihi) {
    return SorguTarihi.mid(3, 2) + u'.' + SorguTarihi.mid(0, 2) + u'.' + SorguTarihi.mid(6, 4);
}

TDovizKurlariPaneli::TDovizKurlariPaneli(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("dockDovizKurlari"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    fSekme = new QToolButton(this);
    fSekme->setObjectName(QStringLiteral("dockDovizKurlariSekme"));
    fSekme->setText(QStringLiteral("Döviz\nKurları"));
    fSekme->setToolTip(QStringLiteral("Döviz Kurları"));
    fSekme->setCheckable(true);
    fSekme->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(fSekme, &QToolButton::toggled, this, [this](bool a) { Ac(a); });
    duzen->addWidget(fSekme);

    fIcerik = new QWidget(this);
    fIcerik->setFixedWidth(PanelGenisligi);
    auto* ic = new QVBoxLayout(fIcerik);
    ic->setContentsMargins(4, 4, 4, 4);
    auto* baslik = new QLabel(QStringLiteral("Döviz Kurları"), fIcerik);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold"));
    ic->addWidget(baslik);
    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->addWidget(new QLabel(QStringLiteral("Tarih :"), fIcerik));
    aTakvim = new TcxDateEdit(fIcerik);
    aTakvim->setObjectName(QStringLiteral("aTakvim"));
    aTakvim->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    aTakvim->Properties()->EditFormat = QStringLiteral("dd/MM/yyyy");
    aTakvim->Properties()->Kind = ckDate;
    aTakvim->Properties()->SaveTime = false;
    // Today, without a download at start.
    aTakvim->LockChangeEvents(true, false);
    aTakvim->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    aTakvim->LockChangeEvents(false, false);
    aTakvim->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) {
        aTakvimPropertiesEditValueChanged();
    };
    tarihSatiri->addWidget(aTakvim, 1);
    ic->addLayout(tarihSatiri);
    aKurTarihBilgiNotu = new QLabel(fIcerik);
    aKurTarihBilgiNotu->setObjectName(QStringLiteral("aKurTarihBilgiNotu"));
    aKurTarihBilgiNotu->setWordWrap(true);
    aKurTarihBilgiNotu->setAutoFillBackground(true);
    aKurTarihBilgiNotu->setBackgroundRole(QPalette::ToolTipBase);
    aKurTarihBilgiNotu->setForegroundRole(QPalette::ToolTipText);
    ic->addWidget(aKurTarihBilgiNotu);

    cxDoviz = new TcxGridTableView(fIcerik);
    cxDoviz->setObjectName(QStringLiteral("cxDoviz"));
    cxDoviz->SetEditing(false);
    cxDoviz->SetShowGroupByBox(false);
    cxDoviz->SetColumnAutoWidth(true);
    const auto sutun = [this](const char* Ad, const QString& Baslik, const char* Tip) {
        TcxGridColumn* c = cxDoviz->CreateColumn(QLatin1String(Ad));
        c->SetCaption(Baslik);
        c->SetValueType(QLatin1String(Tip));
        c->SetReadOnly(true);
        return c;
    };
    TcxGridColumn* kod = sutun("sDovizSimge", QStringLiteral("Kod"), "Integer");
    kod->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    kod->OnGetDisplayText = [this](TcxGridColumn* s, int Kayit, QString& Metin) {
        const Variant v = cxDoviz->Value(Kayit, s->Index());
        if (v.isOrdinal()) Metin = DovizKoduMetni(v.toInt());
    };
    sutun("sDovizAdi", QStringLiteral("Döviz Adı"), "String");
    for (const auto& [ad, baslik] : {std::pair{"sDovizAlis", u"Döviz Alış"},
                                     {"sDovizSatis", u"Döviz Satış"},
                                     {"sDovizAlisEfektif", u"Efektif Alış"},
                                     {"sDovizSatisEfektif", u"Efektif Satış"}}) {
        TcxGridColumn* c = sutun(ad, QString::fromUtf16(baslik), "Currency");
        c->SetDisplayFormat(QLatin1String(KurBicimi));
        c->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ic->addWidget(cxDoviz, 1);
    fBosMetin = new QLabel(fIcerik);
    fBosMetin->setObjectName(QStringLiteral("cxDovizBosMetin"));
    fBosMetin->setAlignment(Qt::AlignCenter);
    fBosMetin->setWordWrap(true);
    ic->addWidget(fBosMetin);
    BosMetniAyarla(QStringLiteral(" "));
    duzen->addWidget(fIcerik);
    fIcerik->hide();
}

bool TDovizKurlariPaneli::Acik() const {
    return !fIcerik->isHidden();
}

void TDovizKurlariPaneli::Ac(bool Acik) {
    if (Acik == this->Acik()) return;
    const QSignalBlocker b(fSekme);
    fSekme->setChecked(Acik);
    fIcerik->setVisible(Acik);
    if (Acik) dockDovizKurlariVisibleChanged();
}

QString TDovizKurlariPaneli::BosMetin() const {
    return fBosMetin->text();
}

void TDovizKurlariPaneli::BosMetniAyarla(const QString& Metin) {
    fBosMetin->setText(Metin);
    fBosMetin->setVisible(cxDoviz->RecordCount() == 0);
}

void TDovizKurlariPaneli::aTakvimPropertiesEditValueChanged() {
    DovizKurlariniListele();
}

void TDovizKurlariPaneli::dockDovizKurlariVisibleChanged() {
    if (Acik() && cxDoviz->RecordCount() == 0) aTakvimPropertiesEditValueChanged();
}

void TDovizKurlariPaneli::DovizKurlariniListele() {
    BosMetniAyarla(QStringLiteral("T.C.Merkez Bankasına bağlanılıyor.."));
    MurvaExpress::GridGuncellemeBaslat(cxDoviz);
    aKurTarihBilgiNotu->clear();
    cxDoviz->SetRecordCount(0);
    TMerkezBankasiDovizKurlari okuyucu;
    const TMerkezBankasiSorguSonucu sonuc = KurlariArkaPlandaAl(okuyucu, aTakvim->Date().toQDate(), 20);
    QString bos;
    switch (sonuc) {
    case dssInternetYok:
        bos = QStringLiteral("İnternet bağlantısı bulunamadı !");
        break;
    case dssSayfaBulunamadi:
        bos = QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !");
        break;
    case dssDigerHata:
        bos = QStringLiteral("Döviz kuru sorgulanırken hata oluştu !");
        break;
    case dssBasarili: {
        bos = QStringLiteral("Döviz kurları alınamadı !");
        if (okuyucu.DovizSayisi() > 0)
            aKurTarihBilgiNotu->setText(
                KurBultenTarihi(okuyucu.Doviz(0).SorguTarihi) +
                QStringLiteral(" Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki "
                               "TCMB Kurları"));
        for (int i = 0; i < okuyucu.DovizSayisi(); ++i) {
            const TMerkezBankasiDovizBilgisi d = okuyucu.Doviz(i);
            if (d.Kod == u"XDR") continue;
            if (d.Alis.raw() == 0 && d.Satis.raw() == 0 && d.EfektifAlis.raw() == 0 &&
                d.EfektifSatis.raw() == 0)
                continue;
            const int k = cxDoviz->AppendRecord();
            const int no = DovizCinsiNo(d.Kod);
            cxDoviz->SetValue(k, 0, no >= 0 ? Variant(no) : Variant(d.Kod));
            cxDoviz->SetValue(k, 1, d.DovizAdi);
            cxDoviz->SetValue(k, 2, d.Alis);
            cxDoviz->SetValue(k, 3, d.Satis);
            cxDoviz->SetValue(k, 4, d.EfektifAlis);
            cxDoviz->SetValue(k, 5, d.EfektifSatis);
        }
        break;
    }
    }
    MurvaExpress::GridGuncellemeBitir(cxDoviz, 3);
    BosMetniAyarla(bos);
}
