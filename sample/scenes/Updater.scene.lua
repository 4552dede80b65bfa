return Scene { (require "interface"), Object "Starter" { Launch {} } }
