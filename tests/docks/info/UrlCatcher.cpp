/*
 * Routes one scheme's desktop URL requests to the catcher from construction until destruction.
 */
#include "tests/docks/info/UrlCatcher.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher(const QString &scheme) : m_strScheme(scheme)
{
    QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() { QDesktopServices::unsetUrlHandler(m_strScheme); }
