#pragma once
// The crash dialog: an exception that no screen handled ends here (from the application's event
// delivery and from std::terminate). It shows the message, offers to go on, to end or to restart
// the program, and on demand the error report and, for database errors, the SQL text run last.
#include <QApplication>
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace Form_HataMesaji {

enum class THataSecimi { Devam, Sonlandir, YenidenBaslat };

// What the dialog shows of one error.
struct THataBilgisi {
    QString Mesaj;
    QString Sinif; // the exception's kind
    QString SonSQL;
};

class THataMesaji : public QDialog {
    Q_OBJECT
public:
    explicit THataMesaji(QWidget* parent = nullptr);

    // Shows the dialog modally for the error; the answer is the user's choice.
    THataSecimi Show(const THataBilgisi& Hata);
    // Puts the error on the dialog without showing it.
    void HataAta(const THataBilgisi& Hata);
    // "&Raporu Göster".
    void RaporuGoster();

    QString Rapor() const;
    QTabWidget* Sayfalar() const { return fSayfalar; }

private:
    QLabel* fMesaj;
    QPushButton* fRaporLink;
    QTabWidget* fSayfalar;
    QPlainTextEdit* fRapor;
    QTextEdit* fSql;
    QWidget* fSqlSayfasi;
    THataBilgisi fHata;
    THataSecimi fSecim = THataSecimi::Devam;
};

// The report text: the header field "Son SQL Sorgusu :" with the last SQL, then the error.
QString HataRaporu(const THataBilgisi& Hata);
// A password literal written into a statement is not shown.
QString SirlariGizle(const QString& Sql);

// The window the report view is centred on, how the program restarts and how it ends are the
// program start's (BaslangicArayuzu).

// Shows the dialog for an error (on the user-interface thread) and carries out the choice.
void HataGoster(const THataBilgisi& Hata);
// The error being handled: std::exception, its kind, or an unknown one.
THataBilgisi YakalananHata(std::exception_ptr e);

// Delivers an event through `teslim`, catching whatever it raises for the crash dialog; false
// for an event whose handler raised.
bool KorunarakTeslimEt(QObject* alici, QEvent* olay, const std::function<bool(QObject*, QEvent*)>& teslim);

// The program's application object: its event delivery ends in the crash dialog.
class THataYakalayanUygulama : public QApplication {
public:
    THataYakalayanUygulama(int& argc, char** argv);
    bool notify(QObject* alici, QEvent* olay) override;
};

// Start-up: std::terminate shows the dialog before the program ends, and the statement texts of
// the common query builder become the data layer's last SQL text.
void HataMesajiKur();

} // namespace Form_HataMesaji
