#pragma once
// Small helpers of the grid tests: readable texts in failures and typing any Turkish text.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}

// QTest::keyClicks knows only ASCII; this types every character as the keyboard would: into the
// focused widget of w's window (an editor the first key opened takes the next ones).
inline void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QWidget* f = QApplication::focusWidget();
        QWidget* target = f && f->window() == w->window() ? f : w;
        const char16_t u = c.unicode();
        Qt::Key key = Qt::Key_unknown;
        if (u >= u'a' && u <= u'z')
            key = Qt::Key(Qt::Key_A + (u - u'a'));
        else if (u >= u'A' && u <= u'Z')
            key = Qt::Key(Qt::Key_A + (u - u'A'));
        else if (u >= u'0' && u <= u'9')
            key = Qt::Key(Qt::Key_0 + (u - u'0'));
        else if (u == u' ')
            key = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Press, target, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(c), Qt::NoModifier);
    }
}
