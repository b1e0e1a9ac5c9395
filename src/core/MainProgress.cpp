#include "core/MainProgress.h"

#include "core/Public_Dec.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>

namespace quillora {

QProgressBar* mainProgressBar() {
    QWidget* main = Public_Dec::gMainForm.data();
    return main ? main->findChild<QProgressBar*>(QStringLiteral("prbMain")) : nullptr;
}

MainProgress::MainProgress(int maximum) : m_bar(mainProgressBar()), m_status(nullptr) {
    if (!m_bar)
        return;
    m_status = Public_Dec::gMainForm->findChild<QStatusBar*>(QStringLiteral("stbMessage"));
    m_bar->setMaximum(maximum);
    m_bar->setValue(0);
    if (m_status)
        m_status->hide();
    m_bar->show();
}

MainProgress::~MainProgress() {
    if (!m_bar)
        return;
    m_bar->setValue(0);
    m_bar->hide();
    if (m_status)
        m_status->show();
}

void MainProgress::step() {
    if (!m_bar)
        return;
    m_bar->setValue(m_bar->value() + 1);
    // Let the bar paint now and then without taking the operator's keys mid-loop.
    if (m_bar->value() % 50 == 0)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quillora
