#include "modules/tools/screens/Form_SorguMonitoru.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/tools/SorguIzleme.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/YetkiKontrol.h"
#include "ui/framework/cxGridUtils.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum TSutun { sSira, sZaman, sUygulama, sIslem, sSorguTipi, sTablo, sSure, sVeri, sTam, sSutunSayisi };

struct TKutuTanimi {
    const char* Ad;
    const char16_t* Metin;
    int Bit; // 0: a list filter
    bool Secili;
};

constexpr TKutuTanimi Kutular[] = {
    {"chkPrepare", u"Hazırlananlar (Prepare)", TSorguMonitoru_Sanal::izPrepare, false},
    {"chkExecute", u"Gerçekleştirilenler (Execute)", TSorguMonitoru_Sanal::izExecute, true},
    {"chkFetch", u"Çekilen Kayıtlar (Fetch)", TSorguMonitoru_Sanal::izFetch, false},
    {"chkConnect", u"Bağlantılar (Connect)", TSorguMonitoru_Sanal::izConnect, true},
    {"chkTransaction", u"İşlemler (Transaction)", TSorguMonitoru_Sanal::izTransaction, true},
    {"chkService", u"Servisler (Service)", TSorguMonitoru_Sanal::izService, false},
    {"chkMisc", u"Çeşitli (Misc)", TSorguMonitoru_Sanal::izMisc, false},
    {"chkSistem", u"Sistem Tabloları (RDB$)", 0, false},
    {"chkInsert", u"Ekleme (INSERT)", 0, true},
    {"chkUpdate", u"Güncelleme (UPDATE)", 0, true},
    {"chkDelete", u"Silme (DELETE)", 0, true},
    {"chkSelect", u"Çağırma (SELECT)", 0, true},
};

struct TIsaret {
    const char* Metin;
    const char* Islem;
};
constexpr TIsaret Isaretler[] = {
    {": [connect", "Connect"},
    {": [start transaction", "Start transaction"},
    {": [end transaction", "End transaction"},
    {": [prepare", "Prepare"},
    {": [execute", "Execute"},
    {": [fetch", "Fetch"},
    {": [commit", "Commit"},
    {": [rollback", "Rollback"},
    {": [disconnect", "Disconnect"},
    {": [query", "Query"},
    {": [detach", "Detach"},
};

qint64 SureSayisi(const QString& Metin) {
    bool tamam = false;
    const qint64 n = Metin.trimmed().toLongLong(&tamam);
    if (tamam) return n;
    QString s;
    for (const QChar c : Metin)
        if (c.isDigit() || c == u'-') s += c;
    return s.toLongLong();
}

// The word after the last occurrence of the keyword; empty when the keyword ends the text.
QString SonAnahtardanSonra(const QStringList& Kelimeler, const QString& Anahtar) {
    const qsizetype i = Kelimeler.lastIndexOf(Anahtar);
    if (i < 0 || i + 1 >= Kelimeler.size()) return {};
    return Kelimeler.at(i + 1);
}

QString SureMetni(qint64 ms) {
    return QTime(0, 0).addMSecs(static_cast<int>(ms)).toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace

TSorguRaporu SorguRaporunuCoz(const QString& Metin) {
    TSorguRaporu r;
    QStringList satirlar = QString(Metin).remove(u'\r').split(u'\n');
    QString sure = QStringLiteral("0");
    if (!satirlar.isEmpty() && satirlar.last().toLower().startsWith(QLatin1String("execute tick count "))) {
        sure = satirlar.last().mid(19, 20);
        satirlar.removeLast();
    }
    for (qsizetype i = satirlar.size() - 1; i >= 0; --i) {
        const QString kucuk = satirlar.at(i).toLower();
        bool bulundu = false;
        for (const TIsaret& m : Isaretler) {
            if (kucuk.contains(QLatin1String(m.Metin))) {
                r.Islem = QString::fromLatin1(m.Islem);
                const QString& s = satirlar.at(i);
                satirlar[i] = s.mid(s.indexOf(u']') + 1).trimmed();
                bulundu = true;
                break;
            }
        }
        if (!bulundu && kucuk.contains(QLatin1String("[application: "))) {
            r.Uygulama = satirlar.at(i).mid(14);
            if (r.Uygulama.endsWith(u']')) r.Uygulama.chop(1);
            satirlar.removeAt(i);
        }
    }
    if (!satirlar.isEmpty() && satirlar.first().isEmpty()) satirlar.removeFirst();
    r.VeriSonuc = satirlar.join(u'\n');

    QStringList dolu;
    for (const QString& s : satirlar)
        if (!s.trimmed().isEmpty()) dolu << s.trimmed();
    QString cumle = dolu.join(u' ');
    cumle.replace(u'\t', u' ');
    for (int i = 0; i < 4; ++i)
        cumle.replace(QStringLiteral("  "), QStringLiteral(" "));
    const QStringList kelimeler = cumle.toLower().split(u' ', Qt::SkipEmptyParts);
    if (!kelimeler.isEmpty()) {
        const QString ilk = kelimeler.first();
        if (ilk == QLatin1String("select") || ilk == QLatin1String("delete")) {
            r.SorguTipi = ilk.toUpper();
            r.TabloAdi = SonAnahtardanSonra(kelimeler, QStringLiteral("from")).toUpper();
        } else if (ilk == QLatin1String("insert")) {
            r.SorguTipi = ilk.toUpper();
            r.TabloAdi = SonAnahtardanSonra(kelimeler, QStringLiteral("into")).toUpper();
        } else if (ilk == QLatin1String("update")) {
            r.SorguTipi = ilk.toUpper();
            r.TabloAdi = SonAnahtardanSonra(kelimeler, QStringLiteral("update")).toUpper();
        }
    }
    r.Sure = SureSayisi(sure);
    return r;
}

TSorguMonitoru_Sanal::TSorguMonitoru_Sanal(fb::Database* Db, QWidget* parent)
    : QWidget(parent, Qt::Window), fDb(Db), fOkuma(std::make_unique<fb::Transaction>(Db)) {
    setObjectName(QString::fromLatin1(EkranAdi));
    setWindowTitle(QStringLiteral("SQL MONİTÖR"));
    resize(900, 600);
    fOkuma->TRParams = fb::Transaction::ReadParams();

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    fBaslat = new QPushButton(QStringLiteral("Başlat"));
    fBaslat->setObjectName(QStringLiteral("btnBaslat"));
    fDurdur = new QPushButton(QStringLiteral("Durdur"));
    fDurdur->setObjectName(QStringLiteral("btnDurdur"));
    fDurdur->setEnabled(false);
    auto* temizle = new QPushButton(QStringLiteral("Temizle"));
    temizle->setObjectName(QStringLiteral("btnTemizle"));
    auto* excel = new QPushButton(QStringLiteral("Excel'e Gönder"));
    excel->setObjectName(QStringLiteral("btnExcel"));
    ust->addWidget(fBaslat);
    ust->addWidget(fDurdur);
    ust->addWidget(temizle);
    ust->addWidget(excel);
    connect(excel, &QPushButton::clicked, this, [this] { ExcelGonder(); });
    connect(fBaslat, &QPushButton::clicked, this, [this] { Baslat(); });
    connect(fDurdur, &QPushButton::clicked, this, [this] { Durdur(); });
    connect(temizle, &QPushButton::clicked, this, [this] { Temizle(); });

    auto* kutular = new QGridLayout;
    ust->addLayout(kutular, 1);
    int k = 0;
    for (const TKutuTanimi& t : Kutular) {
        auto* c = new QCheckBox(QString::fromUtf16(t.Metin));
        c->setObjectName(QString::fromLatin1(t.Ad));
        c->setChecked(t.Secili);
        kutular->addWidget(c, k % 4, k / 4);
        connect(c, &QCheckBox::toggled, this, [this] { IzlemeKumesiniKur(); });
        ++k;
    }
    auto* ustte = new QCheckBox(QStringLiteral("Her Zaman Üstte"));
    ustte->setObjectName(QStringLiteral("chkUstte"));
    ustte->setChecked(true);
    kutular->addWidget(ustte, k % 4, k / 4);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    connect(ustte, &QCheckBox::toggled, this, [this](bool b) {
        const bool gorunur = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, b);
        if (gorunur) show();
    });

    fListe = new QStandardItemModel(0, sSutunSayisi, this);
    fListe->setHorizontalHeaderLabels({QStringLiteral("Sıra No."), QStringLiteral("Zaman"),
                                       QStringLiteral("Uygulama"), QStringLiteral("İşlem"),
                                       QStringLiteral("Sorgu Tipi"), QStringLiteral("Tablo Adı"),
                                       QStringLiteral("İşlem Süresi (Milisaniye)"),
                                       QStringLiteral("Veri / Sonuç"), QStringLiteral("Tam Açıklama")});
    fGrid = new QTableView;
    fGrid->setModel(fListe);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m;
        m.addAction(QStringLiteral("Satır Verisini Kopyala"), this, [this] { SatirVerisiniKopyala(); });
        m.exec(fGrid->viewport()->mapToGlobal(p));
    });
    fAyrinti = new QPlainTextEdit;
    fAyrinti->setReadOnly(true);
    connect(fGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                fAyrinti->setPlainText(i.isValid() ? fListe->item(i.row(), sVeri)->text() : QString());
            });
    auto* bolme = new QSplitter(Qt::Vertical);
    bolme->addWidget(fGrid);
    bolme->addWidget(fAyrinti);
    ana->addWidget(bolme, 1);
    fAltBilgi = new QLabel;
    fAltBilgi->setObjectName(QStringLiteral("lblAltBilgi"));
    ana->addWidget(fAltBilgi);

    fZamanlayici = new QTimer(this);
    fZamanlayici->setInterval(1500);
    connect(fZamanlayici, &QTimer::timeout, this, [this] {
        Yenile();
        ZamanlayiciAdimi();
    });
    IzlemeKumesiniKur();
    AltBilgiyiYaz();
}

TSorguMonitoru_Sanal::~TSorguMonitoru_Sanal() {
    try {
        if (fOkuma->InTransaction()) fOkuma->Commit();
    } catch (const fb::FbError&) {
    }
}

QCheckBox* TSorguMonitoru_Sanal::Kutu(const QString& Ad) const {
    return findChild<QCheckBox*>(Ad);
}

bool TSorguMonitoru_Sanal::Calisiyor() const {
    return fZamanlayici->isActive();
}

void TSorguMonitoru_Sanal::IzlemeKumesiniKur() {
    fIzleme = 0;
    for (const TKutuTanimi& t : Kutular)
        if (t.Bit && Kutu(QString::fromLatin1(t.Ad))->isChecked()) fIzleme |= t.Bit;
}

void TSorguMonitoru_Sanal::Baslat() {
    KayitGeldi = false;
    if (listeupdate) { // rows taken while stopped are shown now, not held back
        listeupdate = false;
        fGrid->setUpdatesEnabled(true);
    }
    fIlkOkuma = true;
    Yenile(); // what already stands is the starting point, not news
    fBaslat->setEnabled(false);
    fDurdur->setEnabled(true);
    fZamanlayici->start();
}

void TSorguMonitoru_Sanal::Durdur() {
    fZamanlayici->stop();
    KayitGeldi = false;
    fBaslat->setEnabled(true);
    fDurdur->setEnabled(false);
    if (listeupdate) {
        listeupdate = false;
        fGrid->setUpdatesEnabled(true);
    }
    try {
        if (fOkuma->InTransaction()) fOkuma->Commit();
    } catch (const fb::FbError&) {
    }
}

void TSorguMonitoru_Sanal::Temizle() {
    if (Calisiyor()) {
        fTemizlenecek = true;
        return;
    }
    fListe->removeRows(0, fListe->rowCount());
    fAyrinti->clear();
    fToplamSure = 0;
    AltBilgiyiYaz();
}

void TSorguMonitoru_Sanal::RaporIsle(const QString& Metin, const QDateTime& Zaman) {
    KayitGeldi = true;
    if (!listeupdate && !EndUpdate) {
        listeupdate = true;
        fGrid->setUpdatesEnabled(false);
    }
    Dolduruluyor = true;
    const TSorguRaporu r = SorguRaporunuCoz(Metin);
    auto secili = [this](const char* Ad) { return Kutu(QString::fromLatin1(Ad))->isChecked(); };
    bool at = !secili("chkSistem") && r.TabloAdi.startsWith(QLatin1String("RDB$"));
    if (r.SorguTipi == QLatin1String("SELECT")) at = at || !secili("chkSelect");
    if (r.SorguTipi == QLatin1String("INSERT")) at = at || !secili("chkInsert");
    if (r.SorguTipi == QLatin1String("UPDATE")) at = at || !secili("chkUpdate");
    if (r.SorguTipi == QLatin1String("DELETE")) at = at || !secili("chkDelete");
    if (!at) {
        QList<QStandardItem*> satir;
        satir << new QStandardItem(QStringLiteral("%1.").arg(fListe->rowCount() + 1))
              << new QStandardItem(QLocale().toString(Zaman, QStringLiteral("dd.MM.yyyy HH:mm:ss")))
              << new QStandardItem(r.Uygulama) << new QStandardItem(r.Islem) << new QStandardItem(r.SorguTipi)
              << new QStandardItem(r.TabloAdi) << new QStandardItem(SureMetni(r.Sure))
              << new QStandardItem(r.VeriSonuc) << new QStandardItem(Metin);
        satir.at(sSure)->setData(r.Sure, Qt::UserRole);
        fListe->appendRow(satir);
        fToplamSure += r.Sure;
        AltBilgiyiYaz();
    }
    Dolduruluyor = false;
}

void TSorguMonitoru_Sanal::ZamanlayiciAdimi() {
    if (KayitGeldi && listeupdate && !Dolduruluyor) {
        EndUpdate = true;
        fGrid->setUpdatesEnabled(true);
        listeupdate = false;
        KayitGeldi = false;
        EndUpdate = false;
    }
    if (fTemizlenecek && !listeupdate && !Dolduruluyor) {
        fListe->removeRows(0, fListe->rowCount());
        fAyrinti->clear();
        fToplamSure = 0;
        fTemizlenecek = false;
        AltBilgiyiYaz();
    }
}

void TSorguMonitoru_Sanal::AltBilgiyiYaz() {
    fAltBilgi->setText(QStringLiteral("Toplam Süre: %1    Kayıt Sayısı: %2")
                           .arg(SureMetni(fToplamSure))
                           .arg(fListe->rowCount()));
}

void TSorguMonitoru_Sanal::SatirVerisiniKopyala() {
    const QModelIndex i = fGrid->currentIndex();
    if (i.isValid()) QGuiApplication::clipboard()->setText(fListe->item(i.row(), sTam)->text());
}

bool TSorguMonitoru_Sanal::DisaAktar(const QString& DosyaAdi) {
    // The rows go through the grids' export: the same formats, the same file handling.
    TcxGridTableView v;
    v.setObjectName(QStringLiteral("grSorguMonitoru"));
    v.setWindowTitle(windowTitle());
    for (int c = 0; c < sSutunSayisi; ++c) {
        TcxGridColumn* s = v.CreateColumn();
        s->SetCaption(fListe->headerData(c, Qt::Horizontal).toString());
        s->SetValueType(c == sSure ? QStringLiteral("Integer") : QStringLiteral("String"));
    }
    // The duration stays a number of milliseconds in a sheet and reads as a time in a text.
    v.Columns(sSure)->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
        bool ok = false;
        const qint64 ms = t.toLongLong(&ok);
        if (ok) t = SureMetni(ms);
    };
    v.SetRecordCount(fListe->rowCount());
    for (int r = 0; r < fListe->rowCount(); ++r)
        for (int c = 0; c < sSutunSayisi; ++c)
            v.SetValue(r, c,
                       c == sSure ? Variant(fListe->item(r, c)->data(Qt::UserRole).toLongLong())
                                  : Variant(fListe->item(r, c)->text()));
    return GridDosyayaAktar(&v, DosyaAdi);
}

void TSorguMonitoru_Sanal::ExcelGonder() {
    QFileDialog d(this, QStringLiteral("Dışa Veri Aktarma"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters({QStringLiteral("Excel (*.xlsx *.xls)"), QStringLiteral("Metin Dosyası (*.txt)"),
                      QStringLiteral("HTML (*.html)"), QStringLiteral("XML (*.xml)")});
    d.setDefaultSuffix(QStringLiteral("xlsx"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    try {
        DisaAktar(d.selectedFiles().first());
    } catch (const Exception& e) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(e.message()), QStringLiteral("HATA"),
                                                Kitaplik::mrTehlike, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
    }
}

void TSorguMonitoru_Sanal::Yenile() {
    // The monitoring tables are a snapshot taken once per transaction: a fresh reading needs a
    // fresh transaction. The monitor's own statements run in it and are left out.
    QHash<qint64, QString> baglantilar, sorgular;
    QSet<qint64> islemler;
    QList<QString> raporlar;
    const bool ilk = fIlkOkuma;
    try {
        if (fOkuma->InTransaction()) fOkuma->Commit();
        fOkuma->StartTransaction();
        const SorguIzleme::TAnlikGoruntu g = SorguIzleme::Oku(*fDb, *fOkuma);
        for (const SorguIzleme::TBaglanti& b : g.Baglantilar) {
            baglantilar.insert(b.ID, b.Uygulama);
            if (!ilk && !fBaglantilar.contains(b.ID))
                raporlar << QStringLiteral("[Application: %1]\n: [Connect] %2 %3")
                                .arg(b.Uygulama, b.Kullanici, b.Adres)
                                .trimmed();
        }
        for (auto i = fBaglantilar.cbegin(); !ilk && i != fBaglantilar.cend(); ++i)
            if (!baglantilar.contains(i.key()))
                raporlar
                    << QStringLiteral("[Application: %1]\n: [Disconnect] %2").arg(i.value()).arg(i.key());

        for (const SorguIzleme::TIslem& t : g.Islemler) {
            islemler.insert(t.ID);
            if (!ilk && !fIslemler.contains(t.ID))
                raporlar << QStringLiteral("[Application: %1]\n: [Start transaction] %2")
                                .arg(baglantilar.value(t.BaglantiID))
                                .arg(t.ID);
        }
        for (const qint64 id : std::as_const(fIslemler))
            if (!ilk && !islemler.contains(id)) raporlar << QStringLiteral(": [End transaction] %1").arg(id);

        // An idle statement is prepared; an active or stalled one is being executed since its
        // time stamp, which gives the duration so far.
        for (const SorguIzleme::TSorgu& q : g.Sorgular) {
            const QString anahtar = QStringLiteral("%1|%2").arg(q.Durum == 0 ? 0 : 1).arg(q.Zaman);
            sorgular.insert(q.ID, anahtar);
            if (!ilk && fSorgular.value(q.ID) != anahtar) {
                const QString uygulama = baglantilar.value(q.BaglantiID);
                if (q.Durum == 0 && (fIzleme & izPrepare))
                    raporlar << QStringLiteral("[Application: %1]\n: [Prepare] %2").arg(uygulama, q.SQL);
                else if (q.Durum != 0 && (fIzleme & izExecute))
                    raporlar << QStringLiteral("[Application: %1]\n: [Execute] %2\nexecute tick count %3")
                                    .arg(uygulama, q.SQL)
                                    .arg(q.Sure);
            }
        }
    } catch (const fb::FbError&) {
        return; // no reading this time: the state stays as last seen
    }
    fBaglantilar = baglantilar;
    fIslemler = islemler;
    fSorgular = sorgular;
    fIlkOkuma = false;
    const QDateTime simdi = QDateTime::currentDateTime();
    for (const QString& r : std::as_const(raporlar)) {
        const bool baglanti =
            r.contains(QLatin1String(": [Connect]")) || r.contains(QLatin1String(": [Disconnect]"));
        const bool islem = r.contains(QLatin1String("transaction]"));
        if (baglanti && !(fIzleme & izConnect)) continue;
        if (islem && !(fIzleme & izTransaction)) continue;
        RaporIsle(r, simdi);
    }
}

TSorguMonitoru_Sanal* SorguMonitoru_SanalOrnegi(fb::Database* Db) {
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytErisim,
                                            QString::fromLatin1(TSorguMonitoru_Sanal::EkranAdi), true))
        return nullptr;
    static QPointer<TSorguMonitoru_Sanal> ornek;
    if (!ornek) ornek = new TSorguMonitoru_Sanal(Db);
    return ornek;
}
