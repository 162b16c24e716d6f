#pragma once

/// Registers the one current object of a class. It never creates one.
///
/// Destroying any object of the class clears the registration, so an old object must go before its
/// successor is made.
template <class T>
class cSingleton {
public:
    cSingleton(const cSingleton&) = delete;
    cSingleton& operator=(const cSingleton&) = delete;

    static T* getInstance() { return static_cast<T*>(m_this); }

protected:
    cSingleton() { m_this = this; }
    virtual ~cSingleton() { m_this = nullptr; }

private:
    static inline cSingleton* m_this = nullptr;
};
