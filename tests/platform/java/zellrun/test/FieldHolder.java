package zellrun.test;

// One field of every kind the JNI helpers set or read by name.
public final class FieldHolder {
    short shortField;
    int intField;
    long longField;
    float floatField;
    double doubleField;
    boolean booleanField;
    byte byteField;
    char charField;
    Object objectField;
    String stringField;
    int[] intArrayField;
}
